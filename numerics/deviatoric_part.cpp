#include "numerics/deviatoric_part.hpp"

#include <cmath>

#include "numerics/scaling.hpp"

namespace tensor3d::numerics {
namespace {

struct Split {
  double mean = 0.0;
  Matrix3 deviator{};
  double j2 = 0.0;
  double j3 = 0.0;
};

// `symmetric` has both triangles.
Split splitOf(const Matrix3& symmetric) {
  Split d;
  d.mean = symmetric[0][0] / 3.0 + symmetric[1][1] / 3.0 + symmetric[2][2] / 3.0;
  d.deviator = symmetric;
  for (int i = 0; i < 3; ++i) d.deviator[i][i] -= d.mean;
  const Matrix3& s = d.deviator;
  d.j2 = 0.5 * (s[0][0] * s[0][0] + s[1][1] * s[1][1] + s[2][2] * s[2][2]) +
         (s[0][1] * s[0][1] + s[1][2] * s[1][2] + s[0][2] * s[0][2]);
  d.j3 = s[0][0] * (s[1][1] * s[2][2] - s[1][2] * s[2][1]) -
         s[0][1] * (s[1][0] * s[2][2] - s[1][2] * s[2][0]) +
         s[0][2] * (s[1][0] * s[2][1] - s[1][1] * s[2][0]);
  return d;
}

}  // namespace

DeviatoricPart deviatoricPartOf(const Matrix3& t) {
  const Matrix3 symmetric = symmetricFromUpper(t);
  const double largest = largestMagnitude(symmetric);
  const Scaling scaling = scalingFor(largest);
  Matrix3 small = symmetric;
  for (Vector3& row : small) {
    for (double& x : row) x *= scaling.down;
  }
  const Split shown = splitOf(symmetric);
  const Split scaled = splitOf(small);
  DeviatoricPart d;
  d.mean = shown.mean;
  d.deviator = shown.deviator;
  d.j2 = shown.j2;
  d.j3 = shown.j3;
  const double root = std::sqrt(scaled.j2);
  d.rootJ2 = root * scaling.up;
  const double amplitude = 2.0 * root / std::sqrt(3.0);
  d.hasDeviator = amplitude > noDeviator * largest * scaling.down && std::isfinite(scaled.j3) &&
                  std::isfinite(amplitude);
  if (d.hasDeviator) d.shapeRatio = scaled.j3 / (scaled.j2 * root);
  return d;
}

}  // namespace tensor3d::numerics
