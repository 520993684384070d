// The roots of the characteristic equation s^3 - I1 s^2 + I2 s - I3 = 0 by
// the trigonometric method, with every intermediate value a student writes:
//   s = m + x, m = I1 / 3, turns it into x^3 + p x + q = 0 with
//     p = I2 - I1^2 / 3 = -J2,   q = -2 I1^3 / 27 + I1 I2 / 3 - I3 = -J3;
//   a = -p / 3, r = 2 sqrt(a), cos 3 theta = -(q / 2) / (a sqrt(a));
//   s1 = m + r cos(theta), s2 = m + r cos(theta - 120), s3 = m + r cos(theta + 120),
// in decreasing order for theta in [0, 60] degrees.
// p and q are taken from the deviator (the same numbers, without the
// cancellation of the invariants' combinations). The method is shown, not
// used: the roots themselves are the eigen-solver's (numerics/), which keeps
// its digits where the method loses them, near cos 3 theta = +-1.
#pragma once

#include <array>

#include "numerics/deviatoric_part.hpp"
#include "numerics/lode_angle.hpp"
#include "numerics/matrix3.hpp"

namespace tensor3d::companion {

// Which roots coincide. Roots closer than `repeatedRoots` times r are one
// repeated root: the method could not part them (near cos 3 theta = +-1 an error
// of one rounding in the cosine moves theta by its square root); so are roots
// closer than `noDeviator` times the largest component, the rounding of the
// components themselves. Closer than
// `nearlyRepeatedRoots` times r they are nearly repeated, and the directions
// of that pair depend strongly on the data.
enum class RootCase {
  Distinct,
  NearlyEqualLarger,   // s1 close to s2
  NearlyEqualSmaller,  // s2 close to s3
  EqualLarger,         // s1 = s2, cos 3 theta = -1
  EqualSmaller,        // s2 = s3, cos 3 theta = 1
  AllEqual,            // no deviator: the tensor is its mean part alone
  NotFinite,           // a component is not a finite number
};

inline constexpr double repeatedRoots = 1e-7;
inline constexpr double nearlyRepeatedRoots = 1e-3;

struct TrigonometricRoots {
  RootCase rootCase = RootCase::Distinct;
  double mean = 0.0;  // m
  double p = 0.0;
  double q = 0.0;
  double a = 0.0;             // -p / 3
  double amplitude = 0.0;     // r
  numerics::LodeAngle angle;  // cos 3 theta and theta; not defined with AllEqual
  // cos(theta), cos(theta - 120 degrees), cos(theta + 120 degrees).
  std::array<double, 3> cosines{};
  std::array<double, 3> roots{};  // s1 >= s2 >= s3, the eigen-solver's
};

// The method's numbers for the diagonal and upper triangle of `t`, whose
// principal values, decreasing, are `values`.
TrigonometricRoots trigonometricRootsOf(const numerics::Matrix3& t,
                                        const std::array<double, 3>& values);

}  // namespace tensor3d::companion
