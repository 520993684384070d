#include "numerics/invariants.hpp"

#include "numerics/scaling.hpp"

namespace tensor3d::numerics {
namespace {

struct Terms {
  std::array<double, 6> i2{};
  std::array<double, 5> i3{};
};

Terms termsOf(const Matrix3& t) {
  const double t11 = t[0][0];
  const double t22 = t[1][1];
  const double t33 = t[2][2];
  const double t12 = t[0][1];
  const double t13 = t[0][2];
  const double t23 = t[1][2];
  return {
      {t11 * t22, t22 * t33, t33 * t11, t12 * t12, t23 * t23, t13 * t13},
      {t11 * t22 * t33, 2.0 * t12 * t23 * t13, t11 * t23 * t23, t22 * t13 * t13, t33 * t12 * t12}};
}

double secondOf(const std::array<double, 6>& terms) {
  return (terms[0] + terms[1] + terms[2]) - (terms[3] + terms[4] + terms[5]);
}

double thirdOf(const std::array<double, 5>& terms) {
  return (terms[0] + terms[1]) - (terms[2] + terms[3] + terms[4]);
}

}  // namespace

Invariants invariantsOf(const Matrix3& t) {
  const Scaling scaling = scalingFor(largestMagnitude(symmetricFromUpper(t)));
  Matrix3 small{};
  for (int i = 0; i < 3; ++i) {
    for (int j = i; j < 3; ++j) small[i][j] = t[i][j] * scaling.down;
  }
  const Terms scaled = termsOf(small);
  const Terms shown = termsOf(t);
  Invariants v;
  v.i1 = (small[0][0] + small[1][1] + small[2][2]) * scaling.up;
  v.i2 = secondOf(scaled.i2) * scaling.up * scaling.up;
  v.i3 = thirdOf(scaled.i3) * scaling.up * scaling.up * scaling.up;
  v.i2Terms = shown.i2;
  v.i3Terms = shown.i3;
  return v;
}

}  // namespace tensor3d::numerics
