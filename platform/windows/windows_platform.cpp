// Windows implementation of the platform layer. Files and console streams go
// through system handles in binary form: no byte is translated on the way.
#define WIN32_LEAN_AND_MEAN
// rand_s, the system's random numbers, is declared only when asked for.
#define _CRT_RAND_S
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <string>

#include "platform/platform.hpp"
#include "platform/windows/console_stream.hpp"

namespace tensor3d::platform {
namespace {

HANDLE systemHandle(FileHandle handle) { return reinterpret_cast<HANDLE>(handle.value); }

FileHandle fileHandle(HANDLE handle) { return FileHandle{reinterpret_cast<std::intptr_t>(handle)}; }

// ERROR_NO_SUCH_DEVICE, which not every set of system headers defines.
constexpr DWORD errorNoSuchDevice = 433;

// A file that another program holds locked is refused access like a
// protected one.
OpenFailure openFailure(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return OpenFailure::NotFound;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT: return OpenFailure::AccessDenied;
    case ERROR_INVALID_NAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY: return OpenFailure::BadName;
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_UNIT:
    case ERROR_NOT_READY:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_DEV_NOT_EXIST:
    case errorNoSuchDevice: return OpenFailure::NoDevice;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return OpenFailure::Exists;
    default: return OpenFailure::Other;
  }
}

// The system reports a drive letter that names no drive as a missing file or
// directory.
bool namesMissingDrive(const std::string& path) {
  const std::string full = fullPath(path);
  if (full.size() < 2 || full[1] != ':') return false;
  const char root[] = {full[0], ':', '\\', '\0'};
  return ::GetDriveTypeA(root) == DRIVE_NO_ROOT_DIR;
}

OpenResult openWith(const std::string& path, DWORD access, DWORD share, DWORD disposition) {
  // The system would cut a name at a NUL.
  if (path.empty() || path.find('\0') != std::string::npos)
    return {FileHandle{}, OpenFailure::BadName};
  const HANDLE handle = ::CreateFileA(path.c_str(), access, share, nullptr, disposition,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = ::GetLastError();
    const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    if (missing && namesMissingDrive(path)) return {FileHandle{}, OpenFailure::NoDevice};
    return {FileHandle{}, openFailure(error)};
  }
  return {fileHandle(handle), OpenFailure::None};
}

bool fileIdentity(HANDLE handle, BY_HANDLE_FILE_INFORMATION& info) {
  return ::GetFileInformationByHandle(handle, &info) != 0;
}

// A chunk that one system call can take.
DWORD chunkSize(std::size_t size) {
  return static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
}

void (*interruptCallback)(InterruptKind) = nullptr;
// Held by an InterruptGuard on the main thread, and taken by the interrupt
// hook before it runs; never released by the hook, which ends the process.
SRWLOCK interruptLock = SRWLOCK_INIT;
// The registered temporary file, read by the interrupt's thread. It was made
// shared for deletion: removed while the main thread still holds it open, it
// goes once the process has ended and closed it.
std::atomic<const char*> temporaryName = nullptr;

// Runs on a thread of its own that the system starts for the event. A logoff
// or shutdown ends the process as it always would, once the temporary file
// is gone; the lock stays taken, so the main thread touches no file meanwhile.
BOOL WINAPI onConsoleEvent(DWORD event) {
  InterruptKind kind;
  switch (event) {
    case CTRL_C_EVENT: kind = InterruptKind::ControlC; break;
    case CTRL_BREAK_EVENT: kind = InterruptKind::ControlBreak; break;
    case CTRL_CLOSE_EVENT: kind = InterruptKind::WindowClose; break;
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      ::AcquireSRWLockExclusive(&interruptLock);
      if (const char* path = temporaryName.load()) ::DeleteFileA(path);
      return FALSE;
    default: return FALSE;
  }
  ::AcquireSRWLockExclusive(&interruptLock);
  if (const char* path = temporaryName.load()) ::DeleteFileA(path);
  interruptCallback(kind);
  return TRUE;
}

std::string folderOf(const std::string& name) {
  const std::size_t separator = name.find_last_of("/\\:");
  return separator == std::string::npos ? std::string() : name.substr(0, separator + 1);
}

// Six random letters; the system makes the file only if no file has the name.
std::string randomLetters() {
  constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string text;
  for (int i = 0; i < 6; ++i) {
    unsigned int value = 0;
    (void)::rand_s(&value);
    text += letters[value % letters.size()];
  }
  return text;
}

}  // namespace

FileHandle standardInput() { return fileHandle(::GetStdHandle(STD_INPUT_HANDLE)); }
FileHandle standardOutput() { return fileHandle(::GetStdHandle(STD_OUTPUT_HANDLE)); }
FileHandle standardError() { return fileHandle(::GetStdHandle(STD_ERROR_HANDLE)); }

// A directory does not open without backup semantics, so it is refused access.
OpenResult openForReading(const std::string& path) {
  return openWith(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  OPEN_EXISTING);
}

OpenResult openForWriting(const std::string& path) {
  return openWith(path, GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS);
}

OpenResult openExistingForWriting(const std::string& path) {
  return openWith(path, GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING);
}

// A named pipe that no server offers fails to open at once here.
OpenResult openPipeOrDeviceForWriting(const std::string& path) {
  return openExistingForWriting(path);
}

// Made only where no file has the name, shared for deletion so that an
// interrupt can remove it while it is being written. A name that another
// file holds already is left for a new random one, a few times at most.
OpenResult createTemporary(const std::string& name, std::string& created) {
  constexpr int randomNames = 16;
  OpenResult opened;
  for (int attempt = 0; attempt < randomNames; ++attempt) {
    const std::string path = folderOf(name) + "tensor3d-" + randomLetters() + ".tmp";
    opened = openWith(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, CREATE_NEW);
    if (opened.failure == OpenFailure::None) created = path;
    if (opened.failure != OpenFailure::Exists) break;
  }
  return opened;
}

void registerTemporary(const char* path) { temporaryName.store(path); }

bool replaceFile(const std::string& from, const std::string& to) {
  return ::MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

bool removeFile(const std::string& path) { return ::DeleteFileA(path.c_str()) != 0; }

// Opened without access rights, so that no lock of another opener is in the way.
bool namesOpenFile(FileHandle open, const std::string& path) {
  if (path.empty() || path.find('\0') != std::string::npos) return false;
  const HANDLE other =
      ::CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (other == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION openInfo{};
  BY_HANDLE_FILE_INFORMATION otherInfo{};
  const bool known = fileIdentity(systemHandle(open), openInfo) && fileIdentity(other, otherInfo);
  ::CloseHandle(other);
  return known && openInfo.dwVolumeSerialNumber == otherInfo.dwVolumeSerialNumber &&
         openInfo.nFileIndexHigh == otherInfo.nFileIndexHigh &&
         openInfo.nFileIndexLow == otherInfo.nFileIndexLow;
}

std::ptrdiff_t readSome(FileHandle file, char* buffer, std::size_t size) {
  const HANDLE handle = systemHandle(file);
  const bool console = isStandardConsole(handle);
  for (;;) {
    DWORD count = 0;
    ::SetLastError(ERROR_SUCCESS);
    const BOOL read = console ? readConsoleText(handle, buffer, chunkSize(size), count)
                              : ::ReadFile(handle, buffer, chunkSize(size), &count, nullptr);
    if (read == 0) {
      const DWORD error = ::GetLastError();
      // The writer of a pipe went away: its data are all read.
      if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) return 0;
      return -1;
    }
    // A console read cut short by control-C is no end of input: the interrupt
    // hook is ending the process on its own thread meanwhile.
    if (count == 0 && ::GetLastError() == ERROR_OPERATION_ABORTED) {
      ::Sleep(50);
      continue;
    }
    return static_cast<std::ptrdiff_t>(count);
  }
}

WriteFailure writeAllTelling(FileHandle file, std::string_view bytes) {
  const HANDLE handle = systemHandle(file);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return WriteFailure::NotOpen;
  if (isStandardConsole(handle)) {
    return writeConsoleText(handle, bytes) ? WriteFailure::None : WriteFailure::Other;
  }
  while (!bytes.empty()) {
    DWORD count = 0;
    if (::WriteFile(handle, bytes.data(), chunkSize(bytes.size()), &count, nullptr) == 0) {
      switch (::GetLastError()) {
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return WriteFailure::Full;
        case ERROR_BROKEN_PIPE:
        case ERROR_NO_DATA: return WriteFailure::NoReader;
        case ERROR_INVALID_HANDLE: return WriteFailure::NotOpen;
        default: return WriteFailure::Other;
      }
    }
    if (count == 0) return WriteFailure::Full;
    bytes.remove_prefix(count);
  }
  return WriteFailure::None;
}

bool writeAll(FileHandle file, std::string_view bytes) {
  return writeAllTelling(file, bytes) == WriteFailure::None;
}

bool closeFile(FileHandle file) { return ::CloseHandle(systemHandle(file)) != 0; }

std::string fullPath(const std::string& name) {
  if (name.empty()) return name;
  std::string path(MAX_PATH, '\0');
  for (;;) {
    const DWORD length =
        ::GetFullPathNameA(name.c_str(), static_cast<DWORD>(path.size()), path.data(), nullptr);
    if (length == 0) return name;
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(length);  // the length asked for, terminating NUL included
  }
}

std::string_view consoleLineEnd() { return "\r\n"; }

void runCommand(const std::string& commandLine) {
  // The command's own status is of no interest to the pause.
  (void)std::system(commandLine.c_str());
}

void installInterruptHandler(void (*onInterrupt)(InterruptKind)) {
  interruptCallback = onInterrupt;
  // A process may start with control-C ignored, inherited from its parent.
  ::SetConsoleCtrlHandler(nullptr, FALSE);
  ::SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

InterruptGuard::InterruptGuard() { ::AcquireSRWLockExclusive(&interruptLock); }

InterruptGuard::~InterruptGuard() { ::ReleaseSRWLockExclusive(&interruptLock); }

// Terminated rather than exited: no library's detach code runs, and with it
// nothing that could wait for a lock held by the interrupted main thread.
[[noreturn]] void exitProcess(int status) {
  ::TerminateProcess(::GetCurrentProcess(), static_cast<UINT>(status));
  ::ExitProcess(static_cast<UINT>(status));
}

}  // namespace tensor3d::platform
