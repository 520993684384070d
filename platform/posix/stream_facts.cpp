#include "platform/stream_facts.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tensor3d::platform {

bool isTerminal(FileHandle file) { return ::isatty(static_cast<int>(file.value)) == 1; }

std::optional<std::uint64_t> regularFileSize(FileHandle file) {
  struct stat info {};
  if (::fstat(static_cast<int>(file.value), &info) != 0 || !S_ISREG(info.st_mode))
    return std::nullopt;
  return static_cast<std::uint64_t>(info.st_size);
}

bool isOpenStream(FileHandle file) { return ::fcntl(static_cast<int>(file.value), F_GETFD) != -1; }

bool sameRegularFile(FileHandle a, FileHandle b) {
  struct stat first {};
  struct stat second {};
  return ::fstat(static_cast<int>(a.value), &first) == 0 &&
         ::fstat(static_cast<int>(b.value), &second) == 0 && S_ISREG(first.st_mode) &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace tensor3d::platform
