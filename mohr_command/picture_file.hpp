// The picture's file: written whole or not at all.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.hpp"

namespace tensor3d::mohr {

// The picture's name for a data file: its name with the extension (the part
// from the last point of the last path component) replaced by ".svg", or
// ".svg" added when it has none.
std::string pictureNameFor(std::string_view dataName);

// A name typed in the dialogue: as typed, with ".svg" added when its last
// path component has no extension.
std::string typedPictureName(std::string_view typed);

enum class PictureFileFailure {
  None,
  FolderNotFound,  // a folder of the name does not exist
  AccessDenied,    // the folder or the older picture may not be written
  BadName,         // the system takes no file of that name
  NotStored,       // the data did not reach the disk (full, removed...)
  NotReplaced,     // the older picture could not be replaced
};

// A picture written to a new temporary file beside its name and put in the
// place of the name only once complete, so that a failure or an interrupt
// leaves neither half a picture nor a damaged older one. The temporary file
// is made first, before the data are read: a name that cannot be written is
// told at once, and an interrupt meanwhile removes it.
class PictureFile {
 public:
  explicit PictureFile(std::string name);
  // The temporary file, unless the picture took its place, is removed.
  ~PictureFile();
  PictureFile(const PictureFile&) = delete;
  PictureFile& operator=(const PictureFile&) = delete;

  // Why the temporary file could not be made; None when it was.
  [[nodiscard]] PictureFileFailure failure() const { return failure_; }

  // Writes `bytes` and puts the picture in place; only after a creation
  // without failure, once.
  PictureFileFailure commit(std::string_view bytes);

 private:
  std::string name_;
  std::string temporary_;
  platform::FileHandle handle_;
  PictureFileFailure failure_ = PictureFileFailure::None;
  std::optional<platform::RemovedOnInterrupt> removedOnInterrupt_;
};

}  // namespace tensor3d::mohr
