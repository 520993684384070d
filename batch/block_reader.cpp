#include "batch/block_reader.hpp"

#include <algorithm>

#include "batch/table_fields.hpp"

namespace tensor3d::batch {

void BlockReader::readMore(std::string& bytes) {
  const std::size_t old = bytes.size();
  bytes.resize(old + blockBytes);
  const std::size_t count = input_.readSome(bytes.data() + old, blockBytes);
  bytes.resize(old + count);
  if (count == 0) ended_ = true;
}

std::uint64_t BlockReader::passOverTooLongRow(std::string& bytes) {
  // Past the longest row a quote can open nothing across lines any more:
  // the first line feed ends the row.
  std::uint64_t passed = 0;
  std::size_t from = longestRow;
  for (;;) {
    const std::size_t newline = bytes.find('\n', from);
    if (newline != std::string::npos) {
      carry_.assign(bytes, newline + 1);
      return passed + newline + 1;
    }
    passed += bytes.size();
    bytes.clear();
    from = 0;
    if (ended_) return passed;
    readMore(bytes);
  }
}

bool BlockReader::next(RowBlock& block) {
  std::string& bytes = block.rows;
  bytes.swap(carry_);
  carry_.clear();
  block.tooLongRow = false;
  for (;;) {
    while (!ended_ && bytes.size() < blockBytes) readMore(bytes);
    // After a read error the bytes past the last whole row are a row cut
    // short: they are no row.
    const bool cut = ended_ && input_.failed();
    const WholeRows whole = wholeRows(bytes, separator_, ended_ && !cut);
    if (whole.length > 0 || whole.next == RowEnding::inputEnd || cut) {
      if (!cut) carry_.assign(bytes, whole.length);
      bytes.resize(whole.length);
      block.bytes = whole.length;
      return !bytes.empty();
    }
    if (whole.next == RowEnding::tooLong) {
      block.bytes = passOverTooLongRow(bytes);
      // The block keeps none of the row's memory while it is in flight.
      std::string().swap(bytes);
      block.tooLongRow = true;
      return true;
    }
    // No row ends yet: read on, doubling the bytes held (up to what decides
    // a row too long), so that the rows' ends are sought again only a few
    // times.
    const std::size_t target = std::min(2 * bytes.size(), longestRow + blockBytes);
    while (!ended_ && bytes.size() < target) readMore(bytes);
  }
}

}  // namespace tensor3d::batch
