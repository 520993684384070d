// The double-precision references that the single-precision results of the
// tests are measured against, on the library's own 3x3 matrices.
#pragma once

#include <array>
#include <cmath>

#include "numerics/matrix3.hpp"
#include "numerics/symmetric_eigen3.hpp"

namespace tensor3d::testing {

inline double frobenius(const numerics::Matrix3& m) {
  double sum = 0.0;
  for (const auto& row : m) {
    for (const double x : row) sum += x * x;
  }
  return std::sqrt(sum);
}

// Eigenvalues of a symmetric 3x3 matrix (diagonal and upper triangle) in
// increasing order, by the double-precision eigen-solver.
inline std::array<double, 3> doubleEigenvalues(const numerics::Matrix3& a) {
  const std::array<double, 3> decreasing =
      numerics::principalValues(numerics::symmetricTensorOf(a));
  return {decreasing[2], decreasing[1], decreasing[0]};
}

}  // namespace tensor3d::testing
