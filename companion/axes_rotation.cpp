#include "companion/axes_rotation.hpp"

namespace tensor3d::companion {

AxesRotation axesRotationOf(const numerics::Matrix3& tensor, AxesGiven given,
                            const numerics::Matrix3& values) {
  AxesRotation result;
  result.axes = values;
  if (given == AxesGiven::AnglesZYX || given == AxesGiven::AnglesZXZ) {
    const AngleConvention convention =
        given == AxesGiven::AnglesZYX ? AngleConvention::ZYX : AngleConvention::ZXZ;
    result.axes = rotationFromAngles(convention, values[0][0], values[0][1], values[0][2]);
  }
  result.normalised = normalisedAxes(result.axes);
  if (given == AxesGiven::CosinesNormalised && result.normalised.possible) {
    result.axes = result.normalised.axes;
  }
  result.check = checkAxes(result.axes);
  if (result.check.status == AxesStatus::Orthonormal) {
    result.turned = rotatedTensorOf(tensor, result.axes);
  }
  return result;
}

}  // namespace tensor3d::companion
