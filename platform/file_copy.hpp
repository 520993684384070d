// Copies of files that a run is about to replace, so that a file replaced by
// mistake can be had back.
#pragma once

#include <cstddef>
#include <string>

namespace tensor3d::platform {

// True when `path` names a regular file: not a directory, a device or a pipe,
// whose opening could wait or act.
bool isRegularFile(const std::string& path);

// The start of a file that may be about to be replaced: a regular file that
// cannot be read may hold anything, and must not be taken for one that is not
// there.
struct FileStart {
  enum class Found { NoRegularFile, Unreadable, Read };
  Found found;
  // When read: the first bytes asked for, or the whole file when it is shorter.
  std::string bytes;
};

// The first `size` bytes of the regular file `path`.
FileStart regularFileStart(const std::string& path, std::size_t size);

// Copies the regular file `from` to a new file beside `to` and puts the copy
// in the place of `to` whole, replacing whatever stands there (a file, a
// link, never written through). The copy gets the permissions of `from`, and
// its owner may always read and write it, so that a later copy can replace
// it. False, with `to` and every other file untouched, when the copy cannot
// be made completely.
bool copyRegularFile(const std::string& from, const std::string& to);

}  // namespace tensor3d::platform
