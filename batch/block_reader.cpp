#include "batch/block_reader.hpp"

#include "batch/table_fields.hpp"

namespace tensor3d::batch {
namespace {

// The longest row taken whole.
constexpr std::size_t longestRow = 16 * blockBytes;

// The length of the first `count` rows of the whole rows `rows`, or of all
// of them when there are fewer.
std::size_t firstRowsLength(std::string_view rows, std::size_t count) {
  const char* position = rows.data();
  const char* const last = rows.data() + rows.size();
  for (std::size_t row = 0; row < count && position != last; ++row) {
    const char* const end = rowEnd(position, last);
    position = end == last ? last : end + 1;
  }
  return static_cast<std::size_t>(position - rows.data());
}

}  // namespace

bool BlockReader::next(std::string& block) {
  block.swap(carry_);
  carry_.clear();
  std::size_t whole = 0;
  for (;;) {
    while (!ended_ && block.size() < blockBytes) {
      const std::size_t old = block.size();
      block.resize(old + blockBytes);
      const std::size_t count = input_.readSome(block.data() + old, blockBytes);
      block.resize(old + count);
      if (count == 0) ended_ = true;
    }
    if (ended_) {
      whole = block.size();
      break;
    }
    whole = wholeRowsLength(block);
    if (whole > 0) break;
    if (block.size() >= longestRow) {
      whole = block.size();
      break;
    }
    // No row ends yet: read on, a block at a time.
    const std::size_t old = block.size();
    block.resize(old + blockBytes);
    const std::size_t count = input_.readSome(block.data() + old, blockBytes);
    block.resize(old + count);
    if (count == 0) ended_ = true;
  }
  whole = firstRowsLength(std::string_view(block).substr(0, whole), rows_);
  carry_.assign(block, whole, std::string::npos);
  block.resize(whole);
  return !block.empty();
}

}  // namespace tensor3d::batch
