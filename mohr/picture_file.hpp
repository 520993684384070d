// The picture's file: written whole or not at all.
#pragma once

#include <string>
#include <string_view>

namespace tensor3d::mohr {

// The picture's name for a data file: its name with the extension (the part
// from the last point of the last path component) replaced by ".svg", or
// ".svg" added when it has none.
std::string pictureNameFor(std::string_view dataName);

// Writes `bytes` to a new temporary file beside `name` and puts it in the
// place of `name` once complete, so that a failure leaves neither half a
// picture nor a damaged older one. False when the picture was not written.
bool writePictureFile(const std::string& name, std::string_view bytes);

}  // namespace tensor3d::mohr
