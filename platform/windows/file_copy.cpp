// Names pass in the ANSI code page, as every file name of the program does.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "platform/file_copy.hpp"

namespace tensor3d::platform {

bool isRegularFile(const std::string& path) {
  // CON, NUL and their kin name devices, whatever the folder they are given in.
  const HANDLE handle = ::CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  const bool disk = ::GetFileType(handle) == FILE_TYPE_DISK;
  ::CloseHandle(handle);
  const DWORD attributes = ::GetFileAttributesA(path.c_str());
  return disk && attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool copyRegularFile(const std::string& from, const std::string& to) {
  return isRegularFile(from) && ::CopyFileA(from.c_str(), to.c_str(), FALSE) != 0;
}

}  // namespace tensor3d::platform
