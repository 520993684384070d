#include "mohr/picture_file.hpp"

#include "platform/platform.hpp"

namespace tensor3d::mohr {
namespace {

// Temporary names tried before giving up: another run may be writing one.
constexpr int temporaryNameTries = 100;

}  // namespace

std::string pictureNameFor(std::string_view dataName) {
  const std::size_t component = dataName.find_last_of("/\\");
  const std::size_t start = component == std::string_view::npos ? 0 : component + 1;
  const std::size_t point = dataName.rfind('.');
  // A name that is only an extension (".datos") is a name, not an extension.
  const bool hasExtension = point != std::string_view::npos && point > start;
  std::string name(dataName.substr(0, hasExtension ? point : dataName.size()));
  name += ".svg";
  return name;
}

bool writePictureFile(const std::string& name, std::string_view bytes) {
  for (int attempt = 1; attempt <= temporaryNameTries; ++attempt) {
    const std::string temporary = name + ".tmp" + std::to_string(attempt);
    const platform::OpenResult opened = platform::createNewFile(temporary);
    if (opened.failure != platform::OpenFailure::None) continue;
    const bool written = platform::writeAll(opened.handle, bytes);
    const bool closed = platform::closeFile(opened.handle);
    if (written && closed && platform::replaceFile(temporary, name)) return true;
    (void)platform::removeFile(temporary);
    return false;
  }
  return false;
}

}  // namespace tensor3d::mohr
