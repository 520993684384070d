#include "companion/deviatoric_part.hpp"

#include <cmath>

namespace tensor3d::companion {

DeviatoricPart deviatoricPartOf(const Matrix3& t) {
  DeviatoricPart d;
  const Matrix3 symmetric = symmetricFromUpper(t);
  d.mean = (symmetric[0][0] + symmetric[1][1] + symmetric[2][2]) / 3.0;
  d.deviator = symmetric;
  for (int i = 0; i < 3; ++i) d.deviator[i][i] -= d.mean;
  const Matrix3& s = d.deviator;
  d.j2 = 0.5 * (s[0][0] * s[0][0] + s[1][1] * s[1][1] + s[2][2] * s[2][2]) +
         (s[0][1] * s[0][1] + s[1][2] * s[1][2] + s[0][2] * s[0][2]);
  d.j3 = s[0][0] * (s[1][1] * s[2][2] - s[1][2] * s[2][1]) -
         s[0][1] * (s[1][0] * s[2][2] - s[1][2] * s[2][0]) +
         s[0][2] * (s[1][0] * s[2][1] - s[1][1] * s[2][0]);
  const double amplitude = 2.0 * std::sqrt(d.j2 / 3.0);
  d.hasDeviator = amplitude > noDeviator * largestMagnitude(symmetric) && std::isfinite(d.j3) &&
                  std::isfinite(amplitude);
  return d;
}

}  // namespace tensor3d::companion
