// An open file that closes itself when the run leaves its scope, whichever
// way the run ends.
#pragma once

#include <optional>
#include <string>

#include "platform/platform.hpp"
#include "textio/io_failure.hpp"

namespace tensor3d {

class OpenFile {
 public:
  // The file that `opened` gives, if any.
  explicit OpenFile(const platform::OpenResult& opened) : handle_(opened.handle) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  // A run that is already ending has nothing left to report about a close.
  ~OpenFile() {
    if (handle_.isOpen()) (void)platform::closeFile(handle_);
  }

  [[nodiscard]] platform::FileHandle handle() const { return handle_; }

  // False when the system reports that the file's data were not stored.
  bool close() {
    const bool closed = platform::closeFile(handle_);
    handle_ = platform::FileHandle{};
    return closed;
  }

 private:
  platform::FileHandle handle_;
};

// The failure of an open that gave no file, naming `unitNumber` and `path`.
std::optional<IoFailure> openFailure(const platform::OpenResult& opened, int unitNumber,
                                     const std::string& path);

}  // namespace tensor3d
