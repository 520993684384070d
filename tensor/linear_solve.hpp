// Gauss-Jordan elimination with full pivoting on matrices with 20 values per
// column.
#pragma once

#include <array>
#include <cstdint>

#include "tensor/real.hpp"

namespace tensor3d {

// The coefficients or the right-hand sides of a linear system, n x m, stored
// with a leading dimension of 20: element (i, j) at (i - 1) + 20 * (j - 1).
struct LinearSystemMatrix {
  std::array<Real, 400> elements{};

  Real& operator()(int i, int j) { return elements[(i - 1) + 20 * (j - 1)]; }
  Real operator()(int i, int j) const { return elements[(i - 1) + 20 * (j - 1)]; }
};

enum class LinearSolveStatus { Solved, Singular };

// Solves A X = B: X replaces B (n x m), the inverse replaces A (n x n). A
// pivot below the singularity threshold stops the elimination where it
// stands and gives Singular; a and b are then partly reduced.
[[nodiscard]] LinearSolveStatus gaussJordanSolve(const std::int32_t& n, const std::int32_t& m,
                                                 LinearSystemMatrix& a, LinearSystemMatrix& b);

}  // namespace tensor3d
