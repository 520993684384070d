// Seeded random tensors with known principal values and directions: the one
// source of randomness of the double-precision property tests.
#pragma once

#include "numerics/matrix3.hpp"
#include "tests/support/random_matrices.hpp"

namespace tensor3d::testing {

// Q diag(a, b, c) Q^T for a random rotation Q, whose columns are then the
// directions of a, b and c.
struct RotatedDiagonal {
  numerics::Matrix3 tensor;
  numerics::Matrix3 q;
};

inline RotatedDiagonal rotatedDiagonal(RandomMatrices& random, double a, double b, double c) {
  const numerics::Matrix3 q = random.rotation();
  const numerics::Matrix3 d{numerics::Vector3{a, 0, 0}, numerics::Vector3{0, b, 0},
                            numerics::Vector3{0, 0, c}};
  return {numerics::product(numerics::product(q, d), numerics::transposed(q)), q};
}

}  // namespace tensor3d::testing
