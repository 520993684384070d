// A table's rows in blocks of whole rows, read from a byte source.
#pragma once

#include <cstdint>
#include <string>

#include "textio/byte_source.hpp"

namespace tensor3d::batch {

// About a mebibyte of rows per block: enough that handing a block to a
// thread costs nothing beside its analysis, small enough that the blocks in
// flight stay within a few tens of mebibytes.
inline constexpr std::size_t blockBytes = std::size_t{1} << 20;

class BlockReader {
 public:
  // At most `rows` rows a block: a row's results can be tens of times
  // longer than the row (short rows, every column asked for), and a block's
  // results wait in memory until their turn to be written.
  BlockReader(ByteSource& input, std::string rest, bool ended, std::size_t rows)
      : input_(input), carry_(std::move(rest)), ended_(ended), rows_(rows) {}

  // Replaces `block` with the next rows; false (and `block` empty) at the end
  // of the table. A row longer than a block's bound is cut into pieces of
  // that bound, so that memory stays bounded; each piece then counts as a
  // row, which the analysis finds wrong.
  bool next(std::string& block);

 private:
  ByteSource& input_;
  std::string carry_;
  bool ended_;
  std::size_t rows_;
};

}  // namespace tensor3d::batch
