// The result columns of a row, named and written in one order.
#pragma once

#include <string>
#include <vector>

#include "batch/row_analysis.hpp"
#include "batch/row_writer.hpp"

namespace tensor3d::batch {

struct ResultLayout {
  TensorKind kind = TensorKind::stress;
  bool directions = false;
  // The mean, triaxiality, Lode angle and largest magnitude, after the
  // equivalents.
  bool measures = false;
  // The factors' columns, then the governing criterion's when there are any.
  std::vector<criteria::Criterion> criteria;
};

void writeResultNames(RowWriter& row, const ResultLayout& layout);
void writeResults(RowWriter& row, const RowResult& result, const ResultLayout& layout);
// How many fields writeResults writes.
std::size_t resultColumnCount(const ResultLayout& layout);
// As many empty fields as writeResults writes.
void writeNoResults(RowWriter& row, const ResultLayout& layout);

}  // namespace tensor3d::batch
