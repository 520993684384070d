// What the report finds for a tensor, in the form the companion compares
// with: the single-precision principal analysis, its values and direction
// cosines widened to double.
#pragma once

#include "companion/worked_solution.hpp"
#include "numerics/matrix3.hpp"
#include "tensor/principal_analysis.hpp"
#include "tests/support/tensor_rows.hpp"

namespace tensor3d::testing {

inline numerics::Matrix3 widened(const Rows& rows) {
  numerics::Matrix3 m{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) m[i][j] = rows[i][j];
  }
  return m;
}

inline companion::ReportedPrincipal reportedPrincipal(const Rows& rows) {
  PrincipalResult result;
  (void)solvePrincipal(tensorOf(rows), result);
  companion::ReportedPrincipal reported;
  for (int k = 0; k < 3; ++k) {
    reported.values[k] = result.ordered[k];
    for (int r = 0; r < 3; ++r) reported.directions[k][r] = result.cosines[r][k];
  }
  return reported;
}

}  // namespace tensor3d::testing
