// New axes typed as three rows of direction cosines: whether they are
// orthonormal and right-handed, and, when they are not, the nearest axes by
// Gram-Schmidt: the first axis keeps its direction, the second is made
// perpendicular to it within the plane of the two, and the third is the cross
// product of the first two (so the axes are right-handed).
#pragma once

#include "numerics/matrix3.hpp"

namespace tensor3d::companion {

// Cosines typed to three or four decimals pass: the largest element of
// R R^T - I is then below this.
inline constexpr double axesTolerance = 1e-3;

enum class AxesStatus {
  Orthonormal,
  NotOrthonormal,  // R R^T differs from I by more than axesTolerance
  LeftHanded,      // orthonormal, but det R = -1: the third axis is reversed
  Degenerate,      // a value is not finite, or the first two rows are null or parallel
};

struct AxesCheck {
  AxesStatus status = AxesStatus::Degenerate;
  double largestDeviation = 0.0;  // of R R^T from I
  double determinant = 0.0;
  numerics::Vector3 rowLengths{};
};

AxesCheck checkAxes(const numerics::Matrix3& rows);

struct NormalisedAxes {
  bool possible = false;  // false when the first two rows are null or parallel
  numerics::Matrix3 axes{};
};

NormalisedAxes normalisedAxes(const numerics::Matrix3& rows);

}  // namespace tensor3d::companion
