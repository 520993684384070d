#include "companion/trigonometric_roots.hpp"

#include <cmath>
#include <numbers>

namespace tensor3d::companion {
namespace {

RootCase caseOfGaps(const TrigonometricRoots& r, double scale) {
  const double larger = r.roots[0] - r.roots[1];
  const double smaller = r.roots[1] - r.roots[2];
  const double equal = repeatedRoots * r.amplitude + numerics::noDeviator * scale;
  if (larger <= equal) return RootCase::EqualLarger;
  if (smaller <= equal) return RootCase::EqualSmaller;
  if (larger <= nearlyRepeatedRoots * r.amplitude) return RootCase::NearlyEqualLarger;
  if (smaller <= nearlyRepeatedRoots * r.amplitude) return RootCase::NearlyEqualSmaller;
  return RootCase::Distinct;
}

}  // namespace

TrigonometricRoots trigonometricRootsOf(const numerics::Matrix3& t,
                                        const std::array<double, 3>& values) {
  TrigonometricRoots r;
  if (!numerics::allFinite(t)) {
    r.rootCase = RootCase::NotFinite;
    return r;
  }
  const numerics::DeviatoricPart part = numerics::deviatoricPartOf(t);
  r.mean = part.mean;
  r.p = -part.j2;
  r.q = -part.j3;
  r.a = part.j2 / 3.0;
  r.amplitude = 2.0 * part.rootJ2 / std::numbers::sqrt3;
  r.roots = values;
  if (!part.hasDeviator) {
    r.rootCase = RootCase::AllEqual;
    return r;
  }
  r.angle = numerics::lodeAngleOf(part);
  const double third = 2.0 * std::numbers::pi / 3.0;
  const double theta = r.angle.thetaRadians;
  r.cosines = {std::cos(theta), std::cos(theta - third), std::cos(theta + third)};
  r.rootCase = caseOfGaps(r, numerics::largestMagnitude(numerics::symmetricFromUpper(t)));
  return r;
}

}  // namespace tensor3d::companion
