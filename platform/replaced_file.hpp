// Replacing a file whole: the new bytes go to a new file beside the name and
// take the name's place in one step, so that a failure, an interrupt or a
// termination signal leaves either the older file or the new one, never a
// mix, and never a stray temporary file.
#pragma once

#include <string>

#include "platform/platform.hpp"

namespace tensor3d::platform {

// True when `path`, its symbolic links followed, names something that exists
// and is neither a regular file nor a folder: a pipe, a device, a socket.
// Such a thing is written through; renaming a file over it would unplug it.
bool isDeviceOrPipe(const std::string& path);

// True when `path`, its symbolic links followed, names a folder.
bool isFolder(const std::string& path);

// The name of the file that `path` reaches through symbolic links: the
// target of the last link, whether or not it exists, or `path` itself when
// it is no link. A link loop gives `path`.
std::string linkedFileName(const std::string& path);

// Gives the open file the permission bits of the file `model`; with
// `ownerWrites`, its owner may also read and write it whatever the model
// allows. When `model` names no file, the file keeps those of a new file.
// False when the bits cannot be set.
bool givePermissionsOf(FileHandle file, const std::string& model, bool ownerWrites);

// Whether the file `replaced` (reached through no further link) may be
// replaced, asked before anything is done to it: an older file, a folder
// included, is opened for writing and closed. None when it may be written or
// there is none.
OpenFailure olderFileFailure(const std::string& replaced);

// A new file beside `name` (in its folder), under a name of its own made
// unique by the system at creation, opened for writing. While it lives, a
// console interrupt or a termination signal never leaves it behind: the
// signal's handler removes it, or the signal waits until it is gone where no
// handler can run meanwhile (under node). Held by the main thread only, one
// at a time. Held across a wait for input only where a held signal may wait
// that long: the batch program streams its table into one while it reads.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& name);
  // Removed unless it took the name's place.
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // Why it could not be made; None when it was.
  [[nodiscard]] OpenFailure failure() const { return failure_; }
  [[nodiscard]] FileHandle handle() const { return handle_; }

  // False when the system reports that its data were not stored.
  bool close();
  // Puts the closed file in the place of `name`, replacing whatever stands
  // there (a file, a link) without writing through it; false, with `name`
  // untouched, when the system refuses.
  bool putInPlace(const std::string& name);

 private:
  std::string temporary_;
  FileHandle handle_;
  OpenFailure failure_ = OpenFailure::None;
};

}  // namespace tensor3d::platform
