#include "batch_command/table_output.hpp"

namespace tensor3d::lote {
namespace {

OutputFailure openFailure(platform::OpenFailure failure) {
  switch (failure) {
    case platform::OpenFailure::None: return OutputFailure::None;
    case platform::OpenFailure::NotFound: return OutputFailure::FolderNotFound;
    case platform::OpenFailure::AccessDenied:
    case platform::OpenFailure::Exists: return OutputFailure::AccessDenied;
    case platform::OpenFailure::NoDevice: return OutputFailure::NoReader;
    case platform::OpenFailure::BadName:
    case platform::OpenFailure::Other: break;
  }
  return OutputFailure::BadName;
}

OutputFailure writeFailure(platform::WriteFailure failure) {
  switch (failure) {
    case platform::WriteFailure::None: return OutputFailure::None;
    case platform::WriteFailure::Full: return OutputFailure::Full;
    case platform::WriteFailure::NoReader: return OutputFailure::ReaderGone;
    case platform::WriteFailure::NotOpen: return OutputFailure::Closed;
    case platform::WriteFailure::Other: break;
  }
  return OutputFailure::NotStored;
}

}  // namespace

TableOutput::TableOutput(const std::optional<std::string>& name) {
  if (!name) {
    through_ = platform::standardOutput();
    return;
  }
  if (platform::isFolder(*name)) {
    failure_ = OutputFailure::IsFolder;
    return;
  }
  if (platform::isDeviceOrPipe(*name)) {
    const platform::OpenResult opened = platform::openPipeOrDeviceForWriting(*name);
    failure_ = openFailure(opened.failure);
    through_ = opened.handle;
    closeThrough_ = through_.isOpen();
    return;
  }
  replaced_ = platform::linkedFileName(*name);
  failure_ = openFailure(platform::olderFileFailure(replaced_));
  if (failure_ != OutputFailure::None) return;
  file_.emplace(replaced_);
  failure_ = openFailure(file_->failure());
  if (failure_ != OutputFailure::None) file_.reset();
}

TableOutput::~TableOutput() {
  if (closeThrough_) (void)platform::closeFile(through_);
}

bool TableOutput::write(std::string_view bytes) {
  if (failure_ != OutputFailure::None) return false;
  const platform::FileHandle handle = file_ ? file_->handle() : through_;
  failure_ = writeFailure(platform::writeAllTelling(handle, bytes));
  return failure_ == OutputFailure::None;
}

OutputFailure TableOutput::finish(bool complete) {
  if (closeThrough_) {
    closeThrough_ = false;
    if (!platform::closeFile(through_) && failure_ == OutputFailure::None)
      failure_ = OutputFailure::NotStored;
  }
  if (!file_ || failure_ != OutputFailure::None || !complete) return failure_;
  if (!platform::givePermissionsOf(file_->handle(), replaced_, false) || !file_->close()) {
    failure_ = OutputFailure::NotStored;
  } else if (!file_->putInPlace(replaced_)) {
    failure_ = OutputFailure::NotReplaced;
  }
  return failure_;
}

}  // namespace tensor3d::lote
