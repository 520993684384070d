// The rows of a block of whole rows, one after another, split into fields:
// a row ends at a line feed outside quotes, and a carriage return before it
// belongs to the line end.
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
    const char* const end = rowEnd(first_, last_);
    std::string_view line(first_, static_cast<std::size_t>(end - first_));
    first_ = end == last_ ? last_ : end + 1;
    if (line.ends_with('\r')) line.remove_suffix(1);
    splitFields(line, separator_, fields);
    return true;
  }

 private:
  const char* first_;
  const char* last_;
  Separator separator_;
};

}  // namespace tensor3d::batch
