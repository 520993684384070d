// Input records walked byte by byte through one fixed block, so that the
// memory a read takes never depends on how long a record is.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "textio/byte_source.hpp"

namespace tensor3d {

// A record is the bytes up to a line feed; a carriage return just before the
// line feed belongs to the line end, and a last record without a line feed is
// still a record. Every other byte, NUL included, is a byte of the record.
class RecordReader {
 public:
  static constexpr std::size_t blockSize = 4096;

  explicit RecordReader(ByteSource& source) : source_(source) {}
  RecordReader(const RecordReader&) = delete;
  RecordReader& operator=(const RecordReader&) = delete;

  // Passes over what is left of the current record and its line end. True
  // when another record follows: it is then the current record, read from its
  // first byte. False at the end of the input.
  bool nextRecord();

  // The 1-based number of the current record; after the end of the input,
  // the number the next record would have had.
  [[nodiscard]] std::int64_t recordNumber() const { return recordNumber_; }

  // True when the current record has no byte left.
  bool atRecordEnd() {
    if (position_ + 1 < size_) {
      const char c = block_[position_];
      return c == '\n' || (c == '\r' && block_[position_ + 1] == '\n');
    }
    return atRecordEndNearBlockEnd();
  }
  // The record's next byte; only when atRecordEnd() is false.
  [[nodiscard]] char current() const { return block_[position_]; }
  void advance() { ++position_; }

 private:
  bool atRecordEndNearBlockEnd();
  void skipRestOfRecord();
  // Reads the next piece of input after the last `keep` bytes of the block,
  // which move to its start. False when nothing more came.
  bool fill(std::size_t keep);

  ByteSource& source_;
  std::array<char, blockSize> block_{};
  std::size_t position_ = 0;
  std::size_t size_ = 0;
  bool inRecord_ = false;
  std::int64_t recordNumber_ = 0;
  // A stream is not asked again once it has ended: a terminal may yet hand
  // more after an end-of-file.
  bool ended_ = false;
};

}  // namespace tensor3d
