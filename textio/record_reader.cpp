#include "textio/record_reader.hpp"

#include <cstring>

namespace tensor3d {

bool RecordReader::nextRecord() {
  if (inRecord_) skipRestOfRecord();
  // Counted up to the first call that finds no record; later calls find none either.
  if (inRecord_ || recordNumber_ == 0) ++recordNumber_;
  inRecord_ = position_ < size_ || fill(0);
  return inRecord_;
}

// A carriage return at the block's end needs the next byte to tell whether
// it ends the record, so it moves to the start of the next block.
bool RecordReader::atRecordEndNearBlockEnd() {
  if (position_ == size_ && !fill(0)) return true;
  if (position_ + 1 < size_) return atRecordEnd();
  const char c = block_[position_];
  if (c == '\n') return true;
  if (c != '\r' || !fill(1)) return false;
  return atRecordEnd();
}

void RecordReader::skipRestOfRecord() {
  for (;;) {
    if (position_ == size_ && !fill(0)) return;
    const char* start = block_.data() + position_;
    const void* lineFeed = std::memchr(start, '\n', size_ - position_);
    if (lineFeed != nullptr) {
      position_ += static_cast<std::size_t>(static_cast<const char*>(lineFeed) - start) + 1;
      return;
    }
    position_ = size_;
  }
}

bool RecordReader::fill(std::size_t keep) {
  if (ended_) return false;
  std::memmove(block_.data(), block_.data() + size_ - keep, keep);
  const std::size_t count = source_.readSome(block_.data() + keep, block_.size() - keep);
  position_ = 0;
  size_ = keep + count;
  ended_ = count == 0;
  return !ended_;
}

}  // namespace tensor3d
