// The matrix R of new axes given by three angles: row i of R holds the
// direction cosines of the new axis i in the old axes, so that a tensor in
// the new axes is T' = R T R^T. Two conventions, both of successive
// rotations of the axes about their own current positions (right-hand rule,
// angles in degrees):
//   about z, then y', then x''   (R^T = Rz(a) Ry(b) Rx(c))
//   about z, then x', then z''   (Euler angles; R^T = Rz(a) Rx(b) Rz(c))
// where Rz(a) is the rotation of a vector by a about z.
#pragma once

#include "numerics/matrix3.hpp"

namespace tensor3d::companion {

enum class AngleConvention { ZYX, ZXZ };

numerics::Matrix3 rotationFromAngles(AngleConvention convention, double aDegrees, double bDegrees,
                                     double cDegrees);

}  // namespace tensor3d::companion
