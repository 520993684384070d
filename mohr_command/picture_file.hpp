// The picture's file: written whole or not at all.
#pragma once

#include <string>
#include <string_view>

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

// Writes `bytes` to a new temporary file beside `name` and puts it in the
// place of `name` once complete, so that a failure or an interrupt leaves
// neither half a picture nor a damaged older one.
PictureFileFailure writePictureFile(const std::string& name, std::string_view bytes);

}  // namespace tensor3d::mohr
