#include "companion/axes_check.hpp"

#include <algorithm>
#include <cmath>

namespace tensor3d::companion {
namespace {

// Rows shorter than this, or a second row whose part perpendicular to the
// first is shorter than this fraction of its length, define no axis.
constexpr double noAxis = 1e-9;

double determinantOf(const numerics::Matrix3& m) {
  return numerics::dot(m[0], numerics::cross(m[1], m[2]));
}

}  // namespace

AxesCheck checkAxes(const numerics::Matrix3& rows) {
  AxesCheck check;
  const numerics::Matrix3 gram = numerics::product(rows, numerics::transposed(rows));
  for (int i = 0; i < 3; ++i) {
    check.rowLengths[i] = numerics::length(rows[i]);
    for (int j = 0; j < 3; ++j) {
      const double deviation = std::fabs(gram[i][j] - (i == j ? 1.0 : 0.0));
      check.largestDeviation = std::max(check.largestDeviation, deviation);
      if (!std::isfinite(deviation)) check.largestDeviation = deviation;
    }
  }
  check.determinant = determinantOf(rows);
  if (!std::isfinite(check.largestDeviation) || !normalisedAxes(rows).possible) {
    check.status = AxesStatus::Degenerate;
  } else if (check.largestDeviation > axesTolerance) {
    check.status = AxesStatus::NotOrthonormal;
  } else if (check.determinant < 0.0) {
    check.status = AxesStatus::LeftHanded;
  } else {
    check.status = AxesStatus::Orthonormal;
  }
  return check;
}

NormalisedAxes normalisedAxes(const numerics::Matrix3& rows) {
  NormalisedAxes result;
  const double firstLength = numerics::length(rows[0]);
  const double secondLength = numerics::length(rows[1]);
  if (!(firstLength > noAxis) || !(secondLength > noAxis) || !std::isfinite(firstLength) ||
      !std::isfinite(secondLength)) {
    return result;
  }
  const numerics::Vector3 first = numerics::scaled(rows[0], 1.0 / firstLength);
  const numerics::Vector3 rest =
      numerics::difference(rows[1], numerics::scaled(first, numerics::dot(rows[1], first)));
  const double restLength = numerics::length(rest);
  if (!(restLength > noAxis * secondLength)) return result;
  const numerics::Vector3 second = numerics::scaled(rest, 1.0 / restLength);
  result.axes = {first, second, numerics::cross(first, second)};
  result.possible = true;
  return result;
}

}  // namespace tensor3d::companion
