#include "platform/stream_facts.hpp"

#include <windows.h>

namespace tensor3d::platform {
namespace {

HANDLE systemHandle(FileHandle file) { return reinterpret_cast<HANDLE>(file.value); }

}  // namespace

bool isTerminal(FileHandle file) {
  DWORD mode = 0;
  return ::GetConsoleMode(systemHandle(file), &mode) != 0;
}

std::optional<std::uint64_t> regularFileSize(FileHandle file) {
  if (::GetFileType(systemHandle(file)) != FILE_TYPE_DISK) return std::nullopt;
  LARGE_INTEGER size{};
  if (::GetFileSizeEx(systemHandle(file), &size) == 0) return std::nullopt;
  return static_cast<std::uint64_t>(size.QuadPart);
}

// A program started without one of its standard streams gets no handle.
bool isOpenStream(FileHandle file) {
  const HANDLE handle = systemHandle(file);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

bool sameRegularFile(FileHandle a, FileHandle b) {
  if (::GetFileType(systemHandle(a)) != FILE_TYPE_DISK) return false;
  BY_HANDLE_FILE_INFORMATION first{};
  BY_HANDLE_FILE_INFORMATION second{};
  return ::GetFileInformationByHandle(systemHandle(a), &first) != 0 &&
         ::GetFileInformationByHandle(systemHandle(b), &second) != 0 &&
         (first.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
         first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
         first.nFileIndexHigh == second.nFileIndexHigh &&
         first.nFileIndexLow == second.nFileIndexLow;
}

}  // namespace tensor3d::platform
