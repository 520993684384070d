#include "mohr_command/picture_file.hpp"

#include "platform/replaced_file.hpp"

namespace tensor3d::mohr {
namespace {

bool hasExtension(std::string_view name) {
  const std::size_t component = name.find_last_of("/\\");
  const std::size_t start = component == std::string_view::npos ? 0 : component + 1;
  const std::size_t point = name.rfind('.');
  // A name that is only an extension (".datos") is a name, not an extension.
  return point != std::string_view::npos && point > start;
}

PictureFileFailure openFailure(platform::OpenFailure failure) {
  switch (failure) {
    case platform::OpenFailure::None: return PictureFileFailure::None;
    case platform::OpenFailure::NotFound: return PictureFileFailure::FolderNotFound;
    case platform::OpenFailure::AccessDenied:
    case platform::OpenFailure::Exists: return PictureFileFailure::AccessDenied;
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

PictureFile::PictureFile(const std::string& name) {
  if (platform::isDeviceOrPipe(name)) {
    const platform::OpenResult opened = platform::openForWriting(name);
    failure_ = openFailure(opened.failure);
    through_ = opened.handle;
    return;
  }
  replaced_ = platform::linkedFileName(name);
  failure_ = openFailure(platform::olderFileFailure(replaced_));
  if (failure_ != PictureFileFailure::None) return;
  const platform::TemporaryFile trial(replaced_);
  failure_ = openFailure(trial.failure());
}

PictureFile::~PictureFile() {
  if (through_.isOpen()) (void)platform::closeFile(through_);
}

PictureFileFailure PictureFile::commit(std::string_view bytes) {
  if (through_.isOpen()) {
    const bool written = platform::writeAll(through_, bytes);
    const bool closed = platform::closeFile(through_);
    through_ = platform::FileHandle{};
    return written && closed ? PictureFileFailure::None : PictureFileFailure::NotStored;
  }
  platform::TemporaryFile picture(replaced_);
  if (picture.failure() != platform::OpenFailure::None) return openFailure(picture.failure());
  if (!platform::writeAll(picture.handle(), bytes) ||
      !platform::givePermissionsOf(picture.handle(), replaced_, false) || !picture.close()) {
    return PictureFileFailure::NotStored;
  }
  if (!picture.putInPlace(replaced_)) return PictureFileFailure::NotReplaced;
  return PictureFileFailure::None;
}

}  // namespace tensor3d::mohr
