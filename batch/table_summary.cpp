#include "batch/table_summary.hpp"

namespace tensor3d::batch {

void TableSummary::append(const TableSummary& following) {
  for (const RowFailure& failure : following.firstFailures) {
    if (firstFailures.size() == namedFailures) break;
    firstFailures.push_back({rows + failure.row, failure.reason});
  }
  for (std::size_t k = 0; k < smallest.size(); ++k) {
    const auto& later = following.smallest[k];
    if (later && (!smallest[k] || later->value < smallest[k]->value)) {
      smallest[k] = SmallestFactor{later->value, rows + later->row, later->id};
    }
  }
  vonMises.join(following.vonMises);
  rows += following.rows;
  failedRows += following.failedRows;
  belowOne += following.belowOne;
}

}  // namespace tensor3d::batch
