#include "mohr/label_rows.hpp"

#include <algorithm>

namespace tensor3d::mohr {

std::vector<int> stackedRows(std::span<const Extent> labels, double gap) {
  std::vector<std::vector<Extent>> rows;
  std::vector<int> result;
  for (const Extent& label : labels) {
    const auto clear = [&](const std::vector<Extent>& row) {
      return std::all_of(row.begin(), row.end(), [&](const Extent& placed) {
        return label.left >= placed.right + gap || label.right + gap <= placed.left;
      });
    };
    const auto row = std::find_if(rows.begin(), rows.end(), clear);
    result.push_back(static_cast<int>(row - rows.begin()));
    if (row == rows.end()) {
      rows.push_back({label});
    } else {
      row->push_back(label);
    }
  }
  return result;
}

}  // namespace tensor3d::mohr
