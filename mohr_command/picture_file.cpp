#include "mohr_command/picture_file.hpp"

#include <utility>

namespace tensor3d::mohr {
namespace {

// Temporary names tried while another run holds the previous one; any other
// failure to create one is final.
constexpr int temporaryNameTries = 100;

bool hasExtension(std::string_view name) {
  const std::size_t component = name.find_last_of("/\\");
  const std::size_t start = component == std::string_view::npos ? 0 : component + 1;
  const std::size_t point = name.rfind('.');
  // A name that is only an extension (".datos") is a name, not an extension.
  return point != std::string_view::npos && point > start;
}

PictureFileFailure openFailure(platform::OpenFailure failure) {
  switch (failure) {
    case platform::OpenFailure::NotFound: return PictureFileFailure::FolderNotFound;
    case platform::OpenFailure::AccessDenied:
    case platform::OpenFailure::Exists: return PictureFileFailure::AccessDenied;
    case platform::OpenFailure::None:
    case platform::OpenFailure::BadName:
    case platform::OpenFailure::NoDevice:
    case platform::OpenFailure::Other: break;
  }
  return PictureFileFailure::BadName;
}

}  // namespace

std::string pictureNameFor(std::string_view dataName) {
  std::string name(
      dataName.substr(0, hasExtension(dataName) ? dataName.rfind('.') : dataName.size()));
  name += ".svg";
  return name;
}

std::string typedPictureName(std::string_view typed) {
  std::string name(typed);
  if (!hasExtension(typed)) name += ".svg";
  return name;
}

PictureFile::PictureFile(std::string name) : name_(std::move(name)) {
  platform::OpenResult opened;
  for (int attempt = 1; attempt <= temporaryNameTries; ++attempt) {
    temporary_ = name_ + ".tmp" + std::to_string(attempt);
    opened = platform::createNewFile(temporary_);
    if (opened.failure != platform::OpenFailure::Exists) break;
  }
  if (opened.failure != platform::OpenFailure::None) {
    failure_ = openFailure(opened.failure);
    temporary_.clear();
    return;
  }
  handle_ = opened.handle;
  removedOnInterrupt_.emplace(temporary_);
}

PictureFile::~PictureFile() {
  if (handle_.isOpen()) (void)platform::closeFile(handle_);
  if (!temporary_.empty()) (void)platform::removeFile(temporary_);
}

PictureFileFailure PictureFile::commit(std::string_view bytes) {
  const bool written = platform::writeAll(handle_, bytes);
  const bool closed = platform::closeFile(handle_);
  handle_ = platform::FileHandle{};
  if (!written || !closed) return PictureFileFailure::NotStored;
  if (!platform::replaceFile(temporary_, name_)) return PictureFileFailure::NotReplaced;
  temporary_.clear();
  return PictureFileFailure::None;
}

}  // namespace tensor3d::mohr
