#include "companion/trigonometric_roots.hpp"

#include <cmath>
#include <numbers>

namespace tensor3d::companion {
namespace {

bool allFinite(const Matrix3& t) {
  for (const Vector3& row : t) {
    for (const double x : row) {
      if (!std::isfinite(x)) return false;
    }
  }
  return true;
}

RootCase caseOfGaps(const TrigonometricRoots& r, double scale) {
  const double larger = r.roots[0] - r.roots[1];
  const double smaller = r.roots[1] - r.roots[2];
  const double equal = repeatedRoots * r.amplitude + noDeviator * scale;
  if (larger <= equal) return RootCase::EqualLarger;
  if (smaller <= equal) return RootCase::EqualSmaller;
  if (larger <= nearlyRepeatedRoots * r.amplitude) return RootCase::NearlyEqualLarger;
  if (smaller <= nearlyRepeatedRoots * r.amplitude) return RootCase::NearlyEqualSmaller;
  return RootCase::Distinct;
}

}  // namespace

TrigonometricRoots trigonometricRootsOf(const Matrix3& t) {
  TrigonometricRoots r;
  if (!allFinite(t)) {
    r.rootCase = RootCase::NotFinite;
    return r;
  }
  const DeviatoricPart part = deviatoricPartOf(t);
  r.mean = part.mean;
  r.p = -part.j2;
  r.q = -part.j3;
  r.a = part.j2 / 3.0;
  r.amplitude = 2.0 * std::sqrt(r.a);
  r.roots = {r.mean, r.mean, r.mean};
  if (!part.hasDeviator) {
    r.rootCase = RootCase::AllEqual;
    return r;
  }
  r.angle = lodeAngleOf(part);
  const double third = 2.0 * std::numbers::pi / 3.0;
  const double theta = r.angle.thetaRadians;
  r.cosines = {std::cos(theta), std::cos(theta - third), std::cos(theta + third)};
  for (int k = 0; k < 3; ++k) r.roots[k] = r.mean + r.amplitude * r.cosines[k];
  r.rootCase = caseOfGaps(r, largestMagnitude(t));
  return r;
}

}  // namespace tensor3d::companion
