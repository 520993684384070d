// 3x3 matrices in double precision: the references the single-precision
// results of the tests are measured against.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tensor3d::testing {

using Matrix3d = std::array<std::array<double, 3>, 3>;

inline double frobenius(const Matrix3d& m) {
  double sum = 0.0;
  for (const auto& row : m) {
    for (const double x : row) sum += x * x;
  }
  return std::sqrt(sum);
}

// Eigenvalues of a symmetric 3x3 matrix (diagonal and upper triangle) in
// increasing order, from the trigonometric solution of its characteristic
// cubic.
inline std::array<double, 3> closedFormEigenvalues(const Matrix3d& a) {
  const double q = (a[0][0] + a[1][1] + a[2][2]) / 3.0;
  const double offDiagonal = a[0][1] * a[0][1] + a[0][2] * a[0][2] + a[1][2] * a[1][2];
  const double spread = (a[0][0] - q) * (a[0][0] - q) + (a[1][1] - q) * (a[1][1] - q) +
                        (a[2][2] - q) * (a[2][2] - q) + 2.0 * offDiagonal;
  const double p = std::sqrt(spread / 6.0);
  if (p == 0.0) return {q, q, q};
  Matrix3d b{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      const double aij = i <= j ? a[i][j] : a[j][i];
      b[i][j] = (aij - (i == j ? q : 0.0)) / p;
    }
  }
  const double det = b[0][0] * (b[1][1] * b[2][2] - b[1][2] * b[2][1]) -
                     b[0][1] * (b[1][0] * b[2][2] - b[1][2] * b[2][0]) +
                     b[0][2] * (b[1][0] * b[2][1] - b[1][1] * b[2][0]);
  const double phi = std::acos(std::clamp(det / 2.0, -1.0, 1.0)) / 3.0;
  const double largest = q + 2.0 * p * std::cos(phi);
  const double smallest = q + 2.0 * p * std::cos(phi + 2.0 * std::numbers::pi / 3.0);
  return {smallest, 3.0 * q - largest - smallest, largest};
}

}  // namespace tensor3d::testing
