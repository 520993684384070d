// A tensor in new axes as the student gives them: three angles in one of the
// conventions, or three rows of direction cosines, as typed or normalised.
// The axes are checked before the tensor is turned, so that typed cosines
// that are not a rotation give a reason instead of a tensor.
#pragma once

#include <optional>

#include "companion/axes_check.hpp"
#include "companion/rotated_tensor.hpp"
#include "companion/rotation_from_angles.hpp"
#include "numerics/matrix3.hpp"

namespace tensor3d::companion {

enum class AxesGiven { AnglesZYX, AnglesZXZ, Cosines, CosinesNormalised };

struct AxesRotation {
  numerics::Matrix3 axes{};  // R: row i holds the new axis i, as used
  AxesCheck check;
  NormalisedAxes normalised;            // of the axes before normalising
  std::optional<RotatedTensor> turned;  // only when the axes are a proper rotation
};

// `values`: the three angles in degrees in its first row, or the nine cosines.
AxesRotation axesRotationOf(const numerics::Matrix3& tensor, AxesGiven given,
                            const numerics::Matrix3& values);

}  // namespace tensor3d::companion
