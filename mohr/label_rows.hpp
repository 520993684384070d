// Labels on one line that would overlap are moved to further rows.
#pragma once

#include <span>
#include <vector>

namespace tensor3d::mohr {

struct Extent {
  double left;
  double right;
};

// The row (0 first) of each label, in the given order: the first row where it
// keeps at least `gap` from every label placed in that row before it.
std::vector<int> stackedRows(std::span<const Extent> labels, double gap);

}  // namespace tensor3d::mohr
