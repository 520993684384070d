// The rows of a block of whole rows, one after another, split into fields:
// a row ends at a line feed outside quotes, and a carriage return before it
// belongs to the line end; a quoted part that never closes within the limits
// ends its row at the first line feed after its quote.
#pragma once

#include <string_view>
#include <vector>

#include "batch/table_dialect.hpp"
#include "batch/table_fields.hpp"

namespace tensor3d::batch {

class RowCursor {
 public:
  RowCursor(std::string_view rows, Separator separator)
      : first_(rows.data()), last_(rows.data() + rows.size()), separator_(separator) {}

  // Replaces `fields` with the next row's; false at the end of the block.
  bool next(std::vector<std::string_view>& fields) {
    if (first_ == last_) return false;
    const RowExtent extent = rowExtent(first_, last_, separator_, true);
    std::string_view line(first_, static_cast<std::size_t>(extent.end - first_));
    first_ = extent.end == last_ ? last_ : extent.end + 1;
    if (line.ends_with('\r')) line.remove_suffix(1);
    splitFields(line, separator_, fields);
    quoteUnclosed_ = extent.ending == RowEnding::unclosedQuote;
    return true;
  }

  // Whether the row last given holds a quoted part that never closed: a row
  // in error, whose fields are not to be trusted.
  [[nodiscard]] bool quoteUnclosed() const { return quoteUnclosed_; }

 private:
  const char* first_;
  const char* last_;
  Separator separator_;
  bool quoteUnclosed_ = false;
};

}  // namespace tensor3d::batch
