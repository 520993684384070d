// A pass's tensor in new axes, T' = R T R^T (row i of R: the new axis i in
// the old axes), with its invariants beside the original ones as the check,
// and the planes normal to the new axes as points of Mohr's circles: the
// normal value T'ii and the magnitude of the shear on that plane,
// sqrt(T'ij^2 + T'ik^2) (for strains the tensor shear strain, gamma / 2).
#pragma once

#include <array>

#include "numerics/invariants.hpp"
#include "numerics/matrix3.hpp"

namespace tensor3d::companion {

struct MohrPoint {
  double normal = 0.0;
  double shear = 0.0;  // never negative
};

struct RotatedTensor {
  numerics::Matrix3 rotated{};
  numerics::Invariants invariants;           // of `rotated`
  numerics::Invariants original;             // of the tensor given
  numerics::Vector3 invariantDifferences{};  // rotated's I1, I2, I3 less the original's
  std::array<MohrPoint, 3> planes{};         // normal to x', y', z'
};

// The diagonal and upper triangle of `t` in the axes `r`.
RotatedTensor rotatedTensorOf(const numerics::Matrix3& t, const numerics::Matrix3& r);

}  // namespace tensor3d::companion
