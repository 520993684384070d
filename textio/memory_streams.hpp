// Streams in memory: input bytes from a text, output records kept as they
// would stand in a file.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "textio/byte_source.hpp"
#include "textio/record_sink.hpp"

namespace tensor3d {

class MemoryByteSource final : public ByteSource {
 public:
  // `text` must outlive the source.
  explicit MemoryByteSource(std::string_view text) : text_(text) {}

  std::size_t readSome(char* buffer, std::size_t size) override {
    const std::size_t count = std::min(size, text_.size());
    std::memcpy(buffer, text_.data(), count);
    text_.remove_prefix(count);
    return count;
  }

 private:
  std::string_view text_;
};

class MemoryRecordSink : public RecordSink {
 public:
  explicit MemoryRecordSink(std::string_view lineEnd) : lineEnd_(lineEnd) {}

  std::optional<IoFailure> putRecord(std::string_view record) override {
    bytes_ += record;
    bytes_ += lineEnd_;
    return std::nullopt;
  }
  [[nodiscard]] const std::string& bytes() const { return bytes_; }
  [[nodiscard]] std::string takeBytes() { return std::move(bytes_); }

 private:
  std::string lineEnd_;
  std::string bytes_;
};

}  // namespace tensor3d
