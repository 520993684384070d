#include "numerics/lode_angle.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tensor3d::numerics {

LodeAngle lodeAngleOf(const DeviatoricPart& part) {
  LodeAngle lode;
  if (!part.hasDeviator) return lode;
  lode.defined = true;
  lode.cosine3ThetaAsComputed = 1.5 * std::numbers::sqrt3 * part.shapeRatio;
  lode.cosine3Theta = std::clamp(lode.cosine3ThetaAsComputed, -1.0, 1.0);
  lode.clamped = lode.cosine3Theta != lode.cosine3ThetaAsComputed;
  lode.thetaRadians = std::acos(lode.cosine3Theta) / 3.0;
  lode.thetaDegrees = lode.thetaRadians * (180.0 / std::numbers::pi);
  return lode;
}

}  // namespace tensor3d::numerics
