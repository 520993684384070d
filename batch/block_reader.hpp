// A table's rows in blocks of whole rows, read from a byte source.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "batch/row_limits.hpp"
#include "batch/table_dialect.hpp"
#include "textio/byte_source.hpp"

namespace tensor3d::batch {

struct RowBlock {
  // Whole rows, each ended by a line feed but perhaps the table's last.
  std::string rows;
  // The block stands for one row longer than the longest row, whose bytes
  // were passed over: `rows` is empty.
  bool tooLongRow = false;
  // The input's bytes the block stands for.
  std::uint64_t bytes = 0;
};

class BlockReader {
 public:
  // At most `rows` rows a block: a row's results can be tens of times
  // longer than the row (short rows, every column asked for), and a block's
  // results wait in memory until their turn to be written.
  BlockReader(ByteSource& input, std::string rest, bool ended, Separator separator,
              std::size_t rows)
      : input_(input), carry_(std::move(rest)), ended_(ended), separator_(separator), rows_(rows) {}

  // Replaces `block` with the next rows; false at the end of the table (or
  // where the input failed, the row it cut short left out). A row never
  // comes in pieces: it is whole in one block, or too long and a block of
  // its own.
  bool next(RowBlock& block);

 private:
  // Appends up to `size` bytes to `bytes`; notes the input's end. Gives the
  // line feeds among them.
  std::size_t readMore(std::string& bytes, std::size_t size);
  // Passes over the rest of the row too long that `bytes` begins with, up
  // to its line feed; keeps what follows it. Gives the bytes passed over.
  std::uint64_t passOverTooLongRow(std::string& bytes);

  ByteSource& input_;
  std::string carry_;
  bool ended_;
  Separator separator_;
  std::size_t rows_;
};

}  // namespace tensor3d::batch
