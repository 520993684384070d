#include "batch/block_reader.hpp"

#include <algorithm>

#include "batch/table_fields.hpp"

namespace tensor3d::batch {
namespace {

// What one read asks for while a block's rows are gathered.
constexpr std::size_t readBytes = std::max<std::size_t>(1, blockBytes / 16);

// The length of the first `count` rows of the whole rows `rows`, or of all
// of them when there are fewer.
std::size_t firstRowsLength(std::string_view rows, std::size_t count, Separator separator) {
  const char* position = rows.data();
  const char* const last = rows.data() + rows.size();
  for (std::size_t row = 0; row < count && position != last; ++row) {
    const char* const end = rowExtent(position, last, separator, true).end;
    position = end == last ? last : end + 1;
  }
  return static_cast<std::size_t>(position - rows.data());
}

std::size_t lineFeeds(std::string_view bytes) {
  std::size_t count = 0;
  for (std::size_t at = bytes.find('\n'); at != std::string_view::npos;
       at = bytes.find('\n', at + 1)) {
    ++count;
  }
  return count;
}

}  // namespace

std::size_t BlockReader::readMore(std::string& bytes, std::size_t size) {
  const std::size_t old = bytes.size();
  bytes.resize(old + size);
  const std::size_t count = input_.readSome(bytes.data() + old, size);
  bytes.resize(old + count);
  if (count == 0) ended_ = true;
  return lineFeeds(std::string_view(bytes).substr(old));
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
    readMore(bytes, blockBytes);
  }
}

bool BlockReader::next(RowBlock& block) {
  std::string& bytes = block.rows;
  bytes.swap(carry_);
  carry_.clear();
  block.tooLongRow = false;
  // Line feeds read, more than the rows when quotes hold some.
  std::size_t feeds = lineFeeds(bytes);
  for (;;) {
    // Rows enough for a block, not a block's bytes whatever its rows: the
    // bytes past the block's rows are copied over to the next block.
    while (!ended_ && bytes.size() < blockBytes && feeds <= rows_) {
      feeds += readMore(bytes, readBytes);
    }
    // After a read error the bytes past the last whole row are a row cut
    // short: they are no row.
    const bool cut = ended_ && input_.failed();
    const WholeRows whole = wholeRows(bytes, separator_, ended_ && !cut);
    if (whole.length > 0 || whole.next == RowEnding::inputEnd || cut) {
      const std::size_t length =
          firstRowsLength(std::string_view(bytes).substr(0, whole.length), rows_, separator_);
      // After a read error only the whole rows go on to the next block.
      const std::size_t kept = cut ? whole.length : bytes.size();
      carry_.assign(bytes, length, kept - length);
      bytes.resize(length);
      block.bytes = length;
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
    while (!ended_ && bytes.size() < target) feeds += readMore(bytes, blockBytes);
  }
}

}  // namespace tensor3d::batch
