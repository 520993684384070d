// Tensors held in memory, one after another, analysed row by row by the batch
// program's own analysis, on several threads. Pure C++: the module's glue
// hands the arrays in and out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "batch/row_analysis.hpp"

namespace tensor3d::python {

// `count` tensors of `width` doubles each: 9 for a whole 3x3 matrix by rows
// (its upper triangle is read) or 6 for the components xx, yy, zz, xy, yz, xz.
struct TensorRows {
  const double* data = nullptr;
  std::size_t count = 0;
  std::size_t width = 6;
};

// Where each tensor's results go, `count` rows of each.
struct ResultRows {
  double* values = nullptr;      // 3 a row, decreasing
  double* directions = nullptr;  // 9 a row (a direction a row of 3), only when asked for
  double* measures = nullptr;    // measureCount a row
  std::size_t measureCount = 0;
  double* factors = nullptr;  // one a row for each criterion given; NaN without a factor
  std::int8_t* governing =
      nullptr;  // the governing criterion's place among those given; -1 for none
};

// The first tensor with a component that is not finite, and which one of
// xx, yy, zz, xy, yz, xz it is.
struct RefusedTensor {
  std::size_t index = 0;
  std::size_t component = 0;
};

// The result columns the analysis writes for `kind`, after the three
// principal values.
std::size_t measureCount(batch::TensorKind kind);

// Fills `results` for every tensor, `threads` at once; the earliest refused
// tensor otherwise (the results of the others are then unspecified).
std::optional<RefusedTensor> analyseRows(const TensorRows& rows,
                                         const batch::AnalysisSettings& settings,
                                         const std::vector<criteria::Criterion>& criteria,
                                         const ResultRows& results, unsigned threads);

}  // namespace tensor3d::python
