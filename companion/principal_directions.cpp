#include "companion/principal_directions.hpp"

#include <cmath>

namespace tensor3d::companion {
namespace {

// A vector shorter than this fraction of unit length is taken as no direction
// when a reported direction is made perpendicular to another.
constexpr double tooShort = 0.1;

numerics::Matrix3 shiftedTensor(const numerics::Matrix3& symmetric, double root) {
  numerics::Matrix3 m = symmetric;
  for (int i = 0; i < 3; ++i) m[i][i] -= root;
  return m;
}

// The steps of the cross-product method for `d.shifted`; the direction is
// the eigen-solver's `solved`, in the sense of the cross product, so that
// the steps shown lead to it.
void crossOfLongestPair(PrincipalDirection& d, const numerics::Vector3& solved) {
  const numerics::Matrix3& m = d.shifted;
  const std::array<numerics::Vector3, 3> products{
      numerics::cross(m[0], m[1]), numerics::cross(m[0], m[2]), numerics::cross(m[1], m[2])};
  const std::array<RowPair, 3> pairs{RowPair::FirstSecond, RowPair::FirstThird,
                                     RowPair::SecondThird};
  int best = 0;
  for (int k = 1; k < 3; ++k) {
    if (numerics::length(products[k]) > numerics::length(products[best])) best = k;
  }
  d.rows = pairs[best];
  d.crossProduct = products[best];
  d.crossLength = numerics::length(products[best]);
  d.direction =
      numerics::dot(solved, d.crossProduct) < 0.0 ? numerics::scaled(solved, -1.0) : solved;
  d.method = DirectionMethod::CrossProduct;
}

// `wanted` without its component along the unit vector `axis`, normalised; a
// coordinate axis made perpendicular instead when little of `wanted` is left.
numerics::Vector3 perpendicularUnit(const numerics::Vector3& axis,
                                    const numerics::Vector3& wanted) {
  const numerics::Vector3 rest =
      numerics::difference(wanted, numerics::scaled(axis, numerics::dot(wanted, axis)));
  const double restLength = numerics::length(rest);
  if (restLength >= tooShort) return numerics::scaled(rest, 1.0 / restLength);
  int least = 0;
  for (int k = 1; k < 3; ++k) {
    if (std::fabs(axis[k]) < std::fabs(axis[least])) least = k;
  }
  numerics::Vector3 unit{};
  unit[least] = 1.0;
  const numerics::Vector3 normal = numerics::cross(axis, unit);
  return numerics::scaled(normal, 1.0 / numerics::length(normal));
}

numerics::Vector3 unitOrFirstAxis(const numerics::Vector3& v) {
  const double vLength = numerics::length(v);
  if (vLength >= tooShort) return numerics::scaled(v, 1.0 / vLength);
  return {1.0, 0.0, 0.0};
}

void agreeWithReport(PrincipalDirection& d) {
  if (numerics::dot(d.direction, d.reported) < 0.0) {
    d.direction = numerics::scaled(d.direction, -1.0);
    d.reversed = true;
  }
  d.differenceFromReported = numerics::difference(d.direction, d.reported);
}

}  // namespace

std::array<PrincipalDirection, 3> principalDirectionsOf(
    const numerics::Matrix3& t, RootCase rootCase, const numerics::PrincipalAxes& axes,
    const std::array<numerics::Vector3, 3>& reported) {
  std::array<PrincipalDirection, 3> d{};
  const numerics::Matrix3 symmetric = numerics::symmetricFromUpper(t);
  for (int k = 0; k < 3; ++k) {
    d[k].reported = reported[k];
    d[k].shifted = shiftedTensor(symmetric, axes.values[k]);
  }
  switch (rootCase) {
    case RootCase::NotFinite: return d;
    case RootCase::AllEqual:
      d[0].direction = unitOrFirstAxis(reported[0]);
      d[1].direction = perpendicularUnit(d[0].direction, reported[1]);
      d[2].direction = numerics::cross(d[0].direction, d[1].direction);
      for (PrincipalDirection& one : d) one.method = DirectionMethod::AnyDirection;
      break;
    case RootCase::EqualLarger:
      crossOfLongestPair(d[2], axes.directions[2]);
      d[0].direction = perpendicularUnit(d[2].direction, reported[0]);
      d[1].direction = numerics::cross(d[2].direction, d[0].direction);
      d[0].method = d[1].method = DirectionMethod::PerpendicularToSimpleRoot;
      break;
    case RootCase::EqualSmaller:
      crossOfLongestPair(d[0], axes.directions[0]);
      d[1].direction = perpendicularUnit(d[0].direction, reported[1]);
      d[2].direction = numerics::cross(d[0].direction, d[1].direction);
      d[1].method = d[2].method = DirectionMethod::PerpendicularToSimpleRoot;
      break;
    default:
      for (int k = 0; k < 3; ++k) crossOfLongestPair(d[k], axes.directions[k]);
      break;
  }
  for (PrincipalDirection& one : d) agreeWithReport(one);
  return d;
}

}  // namespace tensor3d::companion
