// The three invariants of a symmetric tensor, with the terms of their
// formulas, so that a worked solution shows each term's value:
//   I1 = t11 + t22 + t33
//   I2 = t11 t22 + t22 t33 + t33 t11 - t12^2 - t23^2 - t13^2
//   I3 = t11 t22 t33 + 2 t12 t23 t13 - t11 t23^2 - t22 t13^2 - t33 t12^2
// The characteristic equation is then s^3 - I1 s^2 + I2 s - I3 = 0.
#pragma once

#include <array>

#include "numerics/matrix3.hpp"

namespace tensor3d::numerics {

struct Invariants {
  // Formed on the scaled components (numerics/scaling.hpp): finite whenever
  // the exact value is, though a term may not be.
  double i1 = 0.0;
  double i2 = 0.0;
  double i3 = 0.0;
  // t11 t22, t22 t33, t33 t11, t12^2, t23^2, t13^2: I2 is the first three
  // less the last three.
  std::array<double, 6> i2Terms{};
  // t11 t22 t33, 2 t12 t23 t13, t11 t23^2, t22 t13^2, t33 t12^2: I3 is the
  // first two less the last three.
  std::array<double, 5> i3Terms{};
};

// The invariants of the diagonal and upper triangle of `t`.
Invariants invariantsOf(const Matrix3& t);

}  // namespace tensor3d::numerics
