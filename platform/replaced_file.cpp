#include "platform/replaced_file.hpp"

namespace tensor3d::platform {

OpenFailure olderFileFailure(const std::string& replaced) {
  const OpenResult older = openExistingForWriting(replaced);
  if (older.handle.isOpen()) (void)closeFile(older.handle);
  return older.failure == OpenFailure::NotFound ? OpenFailure::None : older.failure;
}

TemporaryFile::TemporaryFile(const std::string& name) {
  const InterruptGuard guard;
  const OpenResult created = createTemporary(name, temporary_);
  failure_ = created.failure;
  if (failure_ != OpenFailure::None) return;
  handle_ = created.handle;
  registerTemporary(temporary_.c_str());
}

TemporaryFile::~TemporaryFile() {
  if (handle_.isOpen()) (void)closeFile(handle_);
  if (temporary_.empty()) return;
  const InterruptGuard guard;
  (void)removeFile(temporary_);
  registerTemporary(nullptr);
}

bool TemporaryFile::close() {
  const bool closed = closeFile(handle_);
  handle_ = FileHandle{};
  return closed;
}

bool TemporaryFile::putInPlace(const std::string& name) {
  const InterruptGuard guard;
  if (!replaceFile(temporary_, name)) return false;
  registerTemporary(nullptr);
  temporary_.clear();
  return true;
}

}  // namespace tensor3d::platform
