// The Lode angle of a deviator, theta in [0, 60] degrees, from
//   cos 3 theta = (3 sqrt(3) / 2) J3 / J2^(3/2).
// theta = 0 when the two smaller principal values are equal (s2 = s3, the
// state of uniaxial tension plus a mean part), 30 degrees for pure shear
// (s2 = 0), 60 degrees when the two larger ones are equal. The same theta is
// the angle of the trigonometric solution of the characteristic equation.
// Without a deviator (a mean part alone, J2 = 0) the quotient is 0/0: theta
// is not defined.
#pragma once

#include "numerics/deviatoric_part.hpp"

namespace tensor3d::numerics {

struct LodeAngle {
  bool defined = false;
  double cosine3ThetaAsComputed = 0.0;  // may lie beyond +-1 by rounding
  double cosine3Theta = 0.0;            // within [-1, 1]
  bool clamped = false;                 // the computed value lay beyond +-1
  double thetaRadians = 0.0;
  double thetaDegrees = 0.0;
};

// `defined` is false when `part` has no deviator.
LodeAngle lodeAngleOf(const DeviatoricPart& part);

}  // namespace tensor3d::numerics
