// Names pass in the ANSI code page, as every file name of the program does.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "platform/file_copy.hpp"
#include "platform/replaced_file.hpp"

namespace tensor3d::platform {
namespace {

// The type of what `path` names, FILE_TYPE_UNKNOWN when it names nothing.
DWORD fileType(const std::string& path) {
  // CON, NUL and their kin name devices, whatever the folder they are given in.
  const HANDLE handle = ::CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return FILE_TYPE_UNKNOWN;
  const DWORD type = ::GetFileType(handle);
  ::CloseHandle(handle);
  return type;
}

}  // namespace

bool isRegularFile(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesA(path.c_str());
  return fileType(path) == FILE_TYPE_DISK && attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool isDeviceOrPipe(const std::string& path) {
  const DWORD type = fileType(path);
  return type != FILE_TYPE_UNKNOWN && type != FILE_TYPE_DISK;
}

bool isFolder(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// A link of this system is replaced like a file: the programs make none.
std::string linkedFileName(const std::string& path) { return path; }

// A new file carries no read-only attribute, which is the only permission a
// name of this system keeps of its own.
bool givePermissionsOf(FileHandle /*file*/, const std::string& /*model*/, bool /*ownerWrites*/) {
  return true;
}

}  // namespace tensor3d::platform
