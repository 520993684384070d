#include "analysis/principal_angles.hpp"

#include "tensor/direction_angle.hpp"

namespace tensor3d {

PrincipalAngles principalAngles(const PrincipalResult& principal) {
  PrincipalAngles angles{};
  for (int k = 0; k < 3; ++k) {
    for (int axis = 0; axis < 3; ++axis)
      angles[k][axis] = angleWithAxis(principal.cosines[axis][k]);
  }
  return angles;
}

}  // namespace tensor3d
