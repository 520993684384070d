// In-memory streams for tests: a sink that keeps the records as they would
// stand in the results file, and records read from a fixed text.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "textio/byte_source.hpp"
#include "textio/memory_streams.hpp"
#include "textio/record_reader.hpp"

namespace tensor3d::testing {

// Records as they stand in the results file.
class MemorySink final : public MemoryRecordSink {
 public:
  MemorySink() : MemoryRecordSink("\r\n") {}
};

// A fixed text handed over in pieces of at most `piece` bytes, the way a pipe
// or a terminal hands over what it has so far.
class TextBytes : public ByteSource {
 public:
  explicit TextBytes(std::string text, std::size_t piece = std::numeric_limits<std::size_t>::max())
      : text_(std::move(text)), piece_(piece) {}

  std::size_t readSome(char* buffer, std::size_t size) override {
    const std::size_t count = std::min({size, piece_, text_.size() - position_});
    std::memcpy(buffer, text_.data() + position_, count);
    position_ += count;
    return count;
  }

 private:
  std::string text_;
  std::size_t piece_;
  std::size_t position_ = 0;
};

// The records of a fixed text. The bytes are a base, so that they exist
// before the reader that refers to them.
class TextRecords final : private TextBytes, public RecordReader {
 public:
  explicit TextRecords(std::string text,
                       std::size_t piece = std::numeric_limits<std::size_t>::max())
      : TextBytes(std::move(text), piece), RecordReader(static_cast<TextBytes&>(*this)) {}
};

}  // namespace tensor3d::testing
