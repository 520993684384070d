#include "companion/invariants.hpp"

namespace tensor3d::companion {

Invariants invariantsOf(const Matrix3& t) {
  const double t11 = t[0][0];
  const double t22 = t[1][1];
  const double t33 = t[2][2];
  const double t12 = t[0][1];
  const double t13 = t[0][2];
  const double t23 = t[1][2];
  Invariants v;
  v.i1 = t11 + t22 + t33;
  v.i2Terms = {t11 * t22, t22 * t33, t33 * t11, t12 * t12, t23 * t23, t13 * t13};
  v.i2 =
      (v.i2Terms[0] + v.i2Terms[1] + v.i2Terms[2]) - (v.i2Terms[3] + v.i2Terms[4] + v.i2Terms[5]);
  v.i3Terms = {t11 * t22 * t33, 2.0 * t12 * t23 * t13, t11 * t23 * t23, t22 * t13 * t13,
               t33 * t12 * t12};
  v.i3 = (v.i3Terms[0] + v.i3Terms[1]) - (v.i3Terms[2] + v.i3Terms[3] + v.i3Terms[4]);
  return v;
}

}  // namespace tensor3d::companion
