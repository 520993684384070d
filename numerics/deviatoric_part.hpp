// The split of a symmetric tensor into its mean (hydrostatic or volumetric)
// part and its deviator s = T - m I, with the deviator's invariants
//   J2 = (s:s) / 2 = [(s1 - s2)^2 + (s2 - s3)^2 + (s3 - s1)^2] / 6,
//   J3 = det s.
// Computed from the deviator's own components rather than from I1, I2, I3,
// whose combinations I1^2/3 - I2 cancel when the mean part is large, and on
// the scaled components (numerics/scaling.hpp), so that sqrt(J2) and the
// ratio J3 / J2^(3/2) are finite whenever their exact values are, even where
// J2 or J3 themselves are not.
#pragma once

#include "numerics/matrix3.hpp"

namespace tensor3d::numerics {

// A deviator whose r = 2 sqrt(J2 / 3) is no larger than this fraction of the
// tensor's largest component is the rounding of the mean's subtraction: the
// tensor is its mean part alone, its three principal values are equal.
inline constexpr double noDeviator = 1e-12;

struct DeviatoricPart {
  double mean = 0.0;  // I1 / 3
  Matrix3 deviator{};
  double j2 = 0.0;
  double j3 = 0.0;
  double rootJ2 = 0.0;       // sqrt(J2)
  double shapeRatio = 0.0;   // J3 / J2^(3/2); zero without a deviator
  bool hasDeviator = false;  // false also when a component is not finite
};

// The split of the diagonal and upper triangle of `t`.
DeviatoricPart deviatoricPartOf(const Matrix3& t);

}  // namespace tensor3d::numerics
