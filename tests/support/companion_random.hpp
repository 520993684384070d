// Seeded random tensors and rotations in the companion's matrices: the one
// source of randomness of its property tests.
#pragma once

#include "companion/matrix3.hpp"
#include "tests/support/random_matrices.hpp"

namespace tensor3d::testing {

inline companion::Matrix3 companionMatrix(const Matrix3d& m) {
  companion::Matrix3 c{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) c[i][j] = m[i][j];
  }
  return c;
}

// Q diag(a, b, c) Q^T for a random rotation Q, whose columns are then the
// directions of a, b and c.
struct RotatedDiagonal {
  companion::Matrix3 tensor;
  companion::Matrix3 q;
};

inline RotatedDiagonal rotatedDiagonal(RandomMatrices& random, double a, double b, double c) {
  const companion::Matrix3 q = companionMatrix(random.rotation());
  const companion::Matrix3 d{companion::Vector3{a, 0, 0}, companion::Vector3{0, b, 0},
                             companion::Vector3{0, 0, c}};
  return {companion::product(companion::product(q, d), companion::transposed(q)), q};
}

}  // namespace tensor3d::testing
