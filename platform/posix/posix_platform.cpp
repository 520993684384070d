// POSIX implementation of the platform layer.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/platform.hpp"

extern char** environ;

namespace tensor3d::platform {
namespace {

int fd(FileHandle handle) { return static_cast<int>(handle.value); }

OpenFailure openFailure(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR: return OpenFailure::NotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS: return OpenFailure::AccessDenied;
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL:
    case EILSEQ: return OpenFailure::BadName;
    case ENODEV:
    case ENXIO: return OpenFailure::NoDevice;
    case EEXIST: return OpenFailure::Exists;
    default: return OpenFailure::Other;
  }
}

// Under node every file is read and written at a position of its own, which
// a pipe or a device refuses: such a file is told to go without one.
#ifdef __EMSCRIPTEN__
// clang-format off
EM_JS(void, streamWithoutPositionInNode, (int descriptor), {
  FS.getStream(descriptor).seekable = false;
});
// clang-format on
void streamWithoutPosition(int descriptor) {
  struct stat info {};
  if (::fstat(descriptor, &info) == 0 && !S_ISREG(info.st_mode)) {
    streamWithoutPositionInNode(descriptor);
  }
}
#else
void streamWithoutPosition(int /*descriptor*/) {}
#endif

// A part of a name (between slashes) longer than the system takes. Told here
// rather than by the system: under node the open would cut such a part to
// its first 255 characters and open another file.
bool hasOverlongPart(const std::string& path) {
  constexpr std::size_t longestPart = 255;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (end - start > longestPart) return true;
    start = end + 1;
  }
  return false;
}

OpenResult openWith(const std::string& path, int flags) {
  // The system would take an empty name as missing and cut a name at a NUL.
  if (path.empty() || path.find('\0') != std::string::npos || hasOverlongPart(path))
    return {FileHandle{}, OpenFailure::BadName};
  int descriptor;
  do {
    descriptor = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) return {FileHandle{}, openFailure(errno)};
  streamWithoutPosition(descriptor);
  return {FileHandle{descriptor}, OpenFailure::None};
}

// SIGQUIT stands for control-BREAK and SIGHUP for the closing of the terminal.
constexpr int interruptSignals[] = {SIGINT, SIGQUIT, SIGHUP};
// Signals that end the process as they always would, once the temporary file
// is gone.
constexpr int terminationSignals[] = {SIGTERM};
// A write to a pipe without reader or beyond the file size limit fails and is
// reported like any failed write, instead of ending the process silently.
constexpr int ignoredSignals[] = {SIGPIPE, SIGXFSZ};
void (*interruptCallback)(InterruptKind) = nullptr;
// The signal mask from before the guard that blocks the interrupt signals.
sigset_t maskBeforeGuard;
// The registered temporary file, read by the signal handlers.
std::atomic<const char*> temporaryName = nullptr;
static_assert(std::atomic<const char*>::is_always_lock_free);

void removeTemporary() {
  if (const char* path = temporaryName.load()) ::unlink(path);
}

sigset_t signalsOfGuard() {
  sigset_t signals;
  sigemptyset(&signals);
  for (int signalNumber : interruptSignals) sigaddset(&signals, signalNumber);
  for (int signalNumber : terminationSignals) sigaddset(&signals, signalNumber);
  return signals;
}

void onSignal(int signalNumber) {
  if (interruptCallback == nullptr) return;
  removeTemporary();
  switch (signalNumber) {
    case SIGINT: interruptCallback(InterruptKind::ControlC); break;
    case SIGQUIT: interruptCallback(InterruptKind::ControlBreak); break;
    default: interruptCallback(InterruptKind::WindowClose); break;
  }
}

// The signal is raised again with its usual action: it is blocked while its
// handler runs and ends the process as soon as the handler returns.
void onTermination(int signalNumber) {
  removeTemporary();
  ::signal(signalNumber, SIG_DFL);
  ::raise(signalNumber);
}

// Under node a signal is node's to take, and a program built for it has no
// handler that runs beside it, nor a mask that blocks one: while a temporary
// file exists, and while an InterruptGuard lives (the file may be made, or
// its name registered, in between), node is told to take the signals
// itself, which holds them until the program waits on node again. The file
// never lives across a wait for input.
#ifdef __EMSCRIPTEN__
// clang-format off
EM_JS(void, holdSignalsInNode, (int hold), {
  if (typeof process === 'undefined') return;
  const ignore = Module['heldSignal'] || (Module['heldSignal'] = () => {});
  for (const signal of ['SIGINT', 'SIGTERM', 'SIGHUP', 'SIGQUIT']) {
    const held = process.listeners(signal).includes(ignore);
    if (hold && !held) process.on(signal, ignore);
    if (!hold && held) process.removeListener(signal, ignore);
  }
});
// clang-format on
#else
void holdSignalsInNode(int /*hold*/) {}
#endif

std::string folderOf(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

}  // namespace

FileHandle standardInput() { return FileHandle{STDIN_FILENO}; }
FileHandle standardOutput() { return FileHandle{STDOUT_FILENO}; }
FileHandle standardError() { return FileHandle{STDERR_FILENO}; }

OpenResult openForReading(const std::string& path) {
  OpenResult result = openWith(path, O_RDONLY);
  if (result.failure != OpenFailure::None) return result;
  // A directory opens for reading here but is no data file.
  struct stat info {};
  if (::fstat(fd(result.handle), &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd(result.handle));
    return {FileHandle{}, OpenFailure::AccessDenied};
  }
  return result;
}

OpenResult openForWriting(const std::string& path) {
  return openWith(path, O_WRONLY | O_CREAT | O_TRUNC);
}

OpenResult openExistingForWriting(const std::string& path) { return openWith(path, O_WRONLY); }

// Without a reader the open fails with ENXIO rather than waiting; the
// writes that follow wait for room in the pipe as any write does.
OpenResult openPipeOrDeviceForWriting(const std::string& path) {
  OpenResult result = openWith(path, O_WRONLY | O_NONBLOCK);
  if (result.failure != OpenFailure::None) return result;
  const int flags = ::fcntl(fd(result.handle), F_GETFL);
  if (flags < 0 || ::fcntl(fd(result.handle), F_SETFL, flags & ~O_NONBLOCK) != 0) {
    ::close(fd(result.handle));
    return {FileHandle{}, OpenFailure::Other};
  }
  return result;
}

// Six random letters make the name, and the system makes the file only if no
// file has that name: no name is ever tried in turn. Made like any new file,
// so it gets the permissions that the user's mask leaves.
OpenResult createTemporary(const std::string& name, std::string& created) {
  constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz0123456789";
  constexpr int randomNames = 16;
  const std::string folder = folderOf(name);
  OpenResult opened{FileHandle{}, OpenFailure::Other};
  for (int attempt = 0; attempt < randomNames; ++attempt) {
    unsigned char random[6];
    if (::getentropy(random, sizeof random) != 0) break;
    std::string path = folder + "tensor3d-";
    for (const unsigned char byte : random) path += letters[byte % letters.size()];
    path += ".tmp";
    opened = openWith(path, O_WRONLY | O_CREAT | O_EXCL);
    if (opened.failure == OpenFailure::None) created = std::move(path);
    if (opened.failure != OpenFailure::Exists) break;
  }
  return opened;
}

// Under the caller's InterruptGuard, which on leaving tells node to hold the
// signals while the name stays registered.
void registerTemporary(const char* path) { temporaryName.store(path); }

bool replaceFile(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str()) == 0;
}

bool removeFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool namesOpenFile(FileHandle open, const std::string& path) {
  struct stat openInfo {};
  struct stat pathInfo {};
  if (::fstat(fd(open), &openInfo) != 0 || ::stat(path.c_str(), &pathInfo) != 0) return false;
  return openInfo.st_dev == pathInfo.st_dev && openInfo.st_ino == pathInfo.st_ino;
}

std::ptrdiff_t readSome(FileHandle file, char* buffer, std::size_t size) {
  ssize_t count;
  do {
    count = ::read(fd(file), buffer, size);
  } while (count < 0 && errno == EINTR);
  return count;
}

WriteFailure writeAllTelling(FileHandle file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(fd(file), bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count == 0) return WriteFailure::Full;
    if (count < 0) {
      switch (errno) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return WriteFailure::Full;
        case EPIPE: return WriteFailure::NoReader;
        case EBADF: return WriteFailure::NotOpen;
        default: return WriteFailure::Other;
      }
    }
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return WriteFailure::None;
}

bool writeAll(FileHandle file, std::string_view bytes) {
  return writeAllTelling(file, bytes) == WriteFailure::None;
}

bool closeFile(FileHandle file) { return ::close(fd(file)) == 0; }

// Resolved by the name alone, like a missing file's name has to be: "." and
// ".." steps are taken lexically, symbolic links are left as they are.
std::string fullPath(const std::string& name) {
  if (name.empty()) return name;
  char directory[PATH_MAX];
  if (name.front() != '/' && ::getcwd(directory, sizeof directory) == nullptr) return name;
  const std::filesystem::path base(name.front() == '/' ? "/" : directory);
  return (base / name).lexically_normal().string();
}

std::string_view consoleLineEnd() { return "\n"; }

// Unlike the C library's system(), the program keeps its interrupt hook while
// the command runs, so that control-C ends the run then too. The command's own
// status is of no interest to the pause.
void runCommand(const std::string& commandLine) {
  posix_spawnattr_t attributes;
  ::posix_spawnattr_init(&attributes);
  // Whatever the program ignores, the command gets the usual behaviour of.
  sigset_t defaults;
  sigemptyset(&defaults);
  for (int signalNumber : ignoredSignals) sigaddset(&defaults, signalNumber);
  ::posix_spawnattr_setsigdefault(&attributes, &defaults);
  ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  std::string shell = "sh";
  std::string option = "-c";
  std::string command = commandLine;
  char* arguments[] = {shell.data(), option.data(), command.data(), nullptr};
  pid_t child;
  if (::posix_spawn(&child, "/bin/sh", nullptr, &attributes, arguments, environ) == 0) {
    int status;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }
  ::posix_spawnattr_destroy(&attributes);
}

void installInterruptHandler(void (*onInterrupt)(InterruptKind)) {
  interruptCallback = onInterrupt;
  struct sigaction action {};
  action.sa_handler = onSignal;
  // One interrupt at a time: a second one waits while the first ends the process.
  action.sa_mask = signalsOfGuard();
  for (int signalNumber : interruptSignals) ::sigaction(signalNumber, &action, nullptr);
  struct sigaction termination {};
  termination.sa_handler = onTermination;
  termination.sa_mask = signalsOfGuard();
  for (int signalNumber : terminationSignals) ::sigaction(signalNumber, &termination, nullptr);
  for (int signalNumber : ignoredSignals) ::signal(signalNumber, SIG_IGN);
}

// A signal that arrives meanwhile stays pending and is delivered as soon as
// the mask is restored.
InterruptGuard::InterruptGuard() {
  holdSignalsInNode(1);
  const sigset_t signals = signalsOfGuard();
  ::sigprocmask(SIG_BLOCK, &signals, &maskBeforeGuard);
}

InterruptGuard::~InterruptGuard() {
  ::sigprocmask(SIG_SETMASK, &maskBeforeGuard, nullptr);
  holdSignalsInNode(temporaryName.load() != nullptr ? 1 : 0);
}

[[noreturn]] void exitProcess(int status) { ::_exit(status); }

}  // namespace tensor3d::platform
