#include "companion/principal_directions.hpp"

#include <cmath>

namespace tensor3d::companion {
namespace {

// A vector shorter than this fraction of unit length is taken as no direction
// when a reported direction is made perpendicular to another.
constexpr double tooShort = 0.1;

Matrix3 shiftedTensor(const Matrix3& symmetric, double root) {
  Matrix3 m = symmetric;
  for (int i = 0; i < 3; ++i) m[i][i] -= root;
  return m;
}

void crossOfLongestPair(PrincipalDirection& d) {
  const Matrix3& m = d.shifted;
  const std::array<Vector3, 3> products{cross(m[0], m[1]), cross(m[0], m[2]), cross(m[1], m[2])};
  const std::array<RowPair, 3> pairs{RowPair::FirstSecond, RowPair::FirstThird,
                                     RowPair::SecondThird};
  int best = 0;
  for (int k = 1; k < 3; ++k) {
    if (length(products[k]) > length(products[best])) best = k;
  }
  d.rows = pairs[best];
  d.crossProduct = products[best];
  d.crossLength = length(products[best]);
  d.direction = scaled(d.crossProduct, 1.0 / d.crossLength);
  d.method = DirectionMethod::CrossProduct;
}

// `wanted` without its component along the unit vector `axis`, normalised; a
// coordinate axis made perpendicular instead when little of `wanted` is left.
Vector3 perpendicularUnit(const Vector3& axis, const Vector3& wanted) {
  const Vector3 rest = difference(wanted, scaled(axis, dot(wanted, axis)));
  const double restLength = length(rest);
  if (restLength >= tooShort) return scaled(rest, 1.0 / restLength);
  int least = 0;
  for (int k = 1; k < 3; ++k) {
    if (std::fabs(axis[k]) < std::fabs(axis[least])) least = k;
  }
  Vector3 unit{};
  unit[least] = 1.0;
  const Vector3 normal = cross(axis, unit);
  return scaled(normal, 1.0 / length(normal));
}

Vector3 unitOrFirstAxis(const Vector3& v) {
  const double vLength = length(v);
  if (vLength >= tooShort) return scaled(v, 1.0 / vLength);
  return {1.0, 0.0, 0.0};
}

void agreeWithReport(PrincipalDirection& d) {
  if (dot(d.direction, d.reported) < 0.0) {
    d.direction = scaled(d.direction, -1.0);
    d.reversed = true;
  }
  d.differenceFromReported = difference(d.direction, d.reported);
}

}  // namespace

std::array<PrincipalDirection, 3> principalDirectionsOf(const Matrix3& t,
                                                        const TrigonometricRoots& roots,
                                                        const std::array<Vector3, 3>& reported) {
  std::array<PrincipalDirection, 3> d{};
  const Matrix3 symmetric = symmetricFromUpper(t);
  for (int k = 0; k < 3; ++k) {
    d[k].reported = reported[k];
    d[k].shifted = shiftedTensor(symmetric, roots.roots[k]);
  }
  switch (roots.rootCase) {
    case RootCase::NotFinite: return d;
    case RootCase::AllEqual:
      d[0].direction = unitOrFirstAxis(reported[0]);
      d[1].direction = perpendicularUnit(d[0].direction, reported[1]);
      d[2].direction = cross(d[0].direction, d[1].direction);
      for (PrincipalDirection& one : d) one.method = DirectionMethod::AnyDirection;
      break;
    case RootCase::EqualLarger:
      crossOfLongestPair(d[2]);
      d[0].direction = perpendicularUnit(d[2].direction, reported[0]);
      d[1].direction = cross(d[2].direction, d[0].direction);
      d[0].method = d[1].method = DirectionMethod::PerpendicularToSimpleRoot;
      break;
    case RootCase::EqualSmaller:
      crossOfLongestPair(d[0]);
      d[1].direction = perpendicularUnit(d[0].direction, reported[1]);
      d[2].direction = cross(d[0].direction, d[1].direction);
      d[1].method = d[2].method = DirectionMethod::PerpendicularToSimpleRoot;
      break;
    default:
      for (PrincipalDirection& one : d) crossOfLongestPair(one);
      break;
  }
  for (PrincipalDirection& one : d) agreeWithReport(one);
  return d;
}

}  // namespace tensor3d::companion
