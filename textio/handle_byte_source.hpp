// Input bytes from an open file or standard stream.
#pragma once

#include "platform/platform.hpp"
#include "textio/byte_source.hpp"

namespace tensor3d {

class HandleByteSource final : public ByteSource {
 public:
  explicit HandleByteSource(platform::FileHandle handle) : handle_(handle) {}

  std::size_t readSome(char* buffer, std::size_t size) override;
  [[nodiscard]] bool failed() const override { return failed_; }

 private:
  platform::FileHandle handle_;
  bool failed_ = false;
};

}  // namespace tensor3d
