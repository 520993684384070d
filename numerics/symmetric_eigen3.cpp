// The closed form of the characteristic cubic gives the root that stands
// apart from the other two (the largest when the deviator's determinant is
// not negative, else the smallest) to a rounding unit or two. The other two
// follow from it by a quadratic whose discriminant, when they are close, is
// small and mostly rounding error. Then they, and the directions always,
// come from the exact eigen-decomposition of the 2x2 tensor that the tensor
// leaves in the plane normal to the direction apart (found by the cross
// products of the rows of C - beta I). That plane is well defined however
// close the two values in it are, so close or repeated values keep their
// accuracy and give a stable orthonormal frame.
#include "numerics/symmetric_eigen3.hpp"

#include "numerics/depressed_cubic.hpp"
#include "numerics/plane_principal.hpp"
#include "numerics/scaling.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace tensor3d::numerics {
namespace {

// The symmetric matrix, scaled and shifted, as rows.
using Rows = std::array<Direction, 3>;

Direction times(const Rows& m, const Direction& v) {
  return {dot(m[0], v), dot(m[1], v), dot(m[2], v)};
}

// `v` made of unit length; first divided by its largest component, so that
// no square underflows when the vector is very short.
Direction unit(const Direction& v) {
  const double largest = std::max(std::max(std::fabs(v[0]), std::fabs(v[1])), std::fabs(v[2]));
  if (!(largest > 0)) return {1, 0, 0};
  const Direction w = scaled(v, 1 / largest);
  return scaled(w, 1 / std::sqrt(dot(w, w)));
}

// The unit null vector of (c - beta I), whose rank is two: the longest cross
// product of two of its rows.
Direction nullDirection(const Rows& c, double beta) {
  const Direction r0{c[0][0] - beta, c[0][1], c[0][2]};
  const Direction r1{c[1][0], c[1][1] - beta, c[1][2]};
  const Direction r2{c[2][0], c[2][1], c[2][2] - beta};
  const std::array<Direction, 3> products{cross(r0, r1), cross(r0, r2), cross(r1, r2)};
  std::size_t best = 0;
  double bestLength = dot(products[0], products[0]);
  for (std::size_t k = 1; k < 3; ++k) {
    const double length = dot(products[k], products[k]);
    if (length > bestLength) {
      best = k;
      bestLength = length;
    }
  }
  return unit(products[best]);
}

// A unit vector normal to the unit vector `v`, from its two larger components.
Direction normalTo(const Direction& v) {
  if (std::fabs(v[0]) > std::fabs(v[1])) {
    const double inverse = 1 / std::sqrt(v[0] * v[0] + v[2] * v[2]);
    return {-v[2] * inverse, 0, v[0] * inverse};
  }
  const double inverse = 1 / std::sqrt(v[1] * v[1] + v[2] * v[2]);
  return {0, v[2] * inverse, -v[1] * inverse};
}

// The largest-magnitude component positive, the earlier one on a tie.
Direction withSignRule(const Direction& v) {
  std::size_t largest = 0;
  for (std::size_t k = 1; k < 3; ++k) {
    if (std::fabs(v[k]) > std::fabs(v[largest])) largest = k;
  }
  return v[largest] < 0 ? scaled(v, -1) : v;
}

PrincipalAxes axesOfIdentity(double value) {
  PrincipalAxes axes;
  axes.values = {value, value, value};
  axes.directions = {Direction{1, 0, 0}, Direction{0, 1, 0}, Direction{0, 0, 1}};
  return axes;
}

// A direction's components with a negative zero made positive, so that a
// table never shows "-0" for an axis.
Direction withoutNegativeZero(const Direction& v) { return {v[0] + 0.0, v[1] + 0.0, v[2] + 0.0}; }

// The three values, in any order, with their directions, as the result:
// ordered, and the directions under the sign rule.
PrincipalAxes ordered(std::array<double, 3> values, std::array<const Direction*, 3> directions) {
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t k = 0; k < 2; ++k) {
      if (values[k] < values[k + 1]) {
        std::swap(values[k], values[k + 1]);
        std::swap(directions[k], directions[k + 1]);
      }
    }
  }
  PrincipalAxes axes;
  axes.values = values;
  axes.directions[0] = withoutNegativeZero(withSignRule(*directions[0]));
  axes.directions[1] = withoutNegativeZero(withSignRule(*directions[1]));
  axes.directions[2] = withoutNegativeZero(cross(axes.directions[0], axes.directions[1]));
  return axes;
}

// A tensor with at most one shear component, as plane stress gives: the axis
// that component does not touch is principal, with its diagonal component
// as its value exactly, and the plane of the other two is solved as a 2x2
// tensor (exactly too when its shear is zero: a diagonal tensor gives its
// diagonal).
std::optional<PrincipalAxes> decoupledAxes(const SymmetricTensor& t) {
  // The axis apart (0, 1, 2) and the plane's two axes, by which shear is zero.
  std::size_t apart = 0;
  if (t.yz == 0 && t.xz == 0) {
    apart = 2;
  } else if (t.xy == 0 && t.yz == 0) {
    apart = 1;
  } else if (t.xy == 0 && t.xz == 0) {
    apart = 0;
  } else {
    return std::nullopt;
  }
  const std::array<double, 3> diagonal{t.xx, t.yy, t.zz};
  const std::array<Direction, 3> axes{Direction{1, 0, 0}, Direction{0, 1, 0}, Direction{0, 0, 1}};
  // A diagonal tensor: equal values keep the axes' order.
  if (t.xy == 0 && t.yz == 0 && t.xz == 0) return ordered(diagonal, {&axes[0], &axes[1], &axes[2]});
  const std::size_t first = apart == 0 ? 1 : 0;
  const std::size_t second = apart == 2 ? 1 : 2;
  const double shear = apart == 2 ? t.xy : apart == 1 ? t.xz : t.yz;
  const PlanePrincipal plane = planePrincipal(diagonal[first], diagonal[second], shear);
  const Direction& u = axes[first];
  const Direction& v = axes[second];
  const double cu = plane.along, cv = plane.across;
  const Direction upper{cu * u[0] + cv * v[0], cu * u[1] + cv * v[1], cu * u[2] + cv * v[2]};
  const Direction lower{cv * u[0] - cu * v[0], cv * u[1] - cu * v[1], cv * u[2] - cu * v[2]};
  return ordered({diagonal[apart], plane.larger, plane.smaller}, {&axes[apart], &upper, &lower});
}

// Below this discriminant of the other two roots (in units of p^2; it lies
// in [0, 3]) their closed form would lose digits to the rounding of the root
// apart; the plane's 2x2 tensor gives them then.
constexpr double closedPairLimit = 1e-2;

PrincipalAxes solve(const SymmetricTensor& t, bool withDirections) {
  if (auto axes = decoupledAxes(t)) return *axes;
  // Scaled by the largest component, so that no square below over- or
  // underflows for any magnitude double precision holds.
  const Scaling scaling = scalingFor(largestComponent(t));
  const double a00 = t.xx * scaling.down, a11 = t.yy * scaling.down, a22 = t.zz * scaling.down;
  const double a01 = t.xy * scaling.down, a12 = t.yz * scaling.down, a02 = t.xz * scaling.down;

  const double mean = (a00 + a11 + a22) / 3;
  const double b00 = a00 - mean, b11 = a11 - mean, b22 = a22 - mean;
  const double p2 =
      (b00 * b00 + b11 * b11 + b22 * b22 + 2 * (a01 * a01 + a12 * a12 + a02 * a02)) / 6;
  if (p2 == 0) return axesOfIdentity(mean * scaling.up);
  const double p = std::sqrt(p2);

  // The deviator over p, C, has the values 2 cos(phi + 2 pi k / 3), the
  // roots of beta^3 - 3 beta - det(C). Its entries are formed for the
  // determinant, whose p^3 could underflow.
  const double inverseP = 1 / p;
  const double c00 = b00 * inverseP, c11 = b11 * inverseP, c22 = b22 * inverseP;
  const double c01 = a01 * inverseP, c12 = a12 * inverseP, c02 = a02 * inverseP;
  const double determinant =
      c00 * (c11 * c22 - c12 * c12) - c01 * (c01 * c22 - c12 * c02) + c02 * (c01 * c12 - c11 * c02);
  const double halfDeterminant = std::clamp(determinant / 2, -1.0, 1.0);
  // The root apart from the other two: the largest when the determinant is
  // not negative, else the smallest, which is the largest of -C. The other
  // two are the roots of beta^2 + apart beta + apart^2 - 3.
  const bool largestApart = halfDeterminant >= 0;
  const double magnitude = largestDepressedRoot(std::fabs(halfDeterminant));
  const double apart = largestApart ? magnitude : -magnitude;
  const double discriminant = 3 * (2 - magnitude) * (2 + magnitude);

  // Values in units of p, decreasing, and their directions when asked for.
  double values[3] = {};
  const bool closedPair = discriminant >= closedPairLimit;
  if (closedPair) {
    const double root = std::sqrt(discriminant);
    const double larger = (root - apart) / 2;
    const double smaller = (-root - apart) / 2;
    values[0] = largestApart ? apart : larger;
    values[1] = largestApart ? larger : smaller;
    values[2] = largestApart ? smaller : apart;
    if (!withDirections) {
      PrincipalAxes axes;
      for (std::size_t k = 0; k < 3; ++k) axes.values[k] = (mean + p * values[k]) * scaling.up;
      return axes;
    }
  }

  // In units of p, so that the products below neither under- nor overflow
  // however small the deviator is beside the mean.
  const Rows c{Direction{c00, c01, c02}, Direction{c01, c11, c12}, Direction{c02, c12, c22}};
  const Direction apartDirection = nullDirection(c, apart);

  // The 2x2 tensor in the plane normal to the direction apart, and its exact
  // eigen-decomposition.
  const Direction u = normalTo(apartDirection);
  const Direction v = cross(apartDirection, u);
  const Direction cu0 = times(c, u);
  const double m00 = dot(u, cu0);
  const double m01 = dot(v, cu0);
  const double m11 = dot(v, times(c, v));
  const double centre = (m00 + m11) / 2;
  const double half = (m00 - m11) / 2;
  // In units of the larger of the two, so that no square underflows.
  const double size = std::max(std::fabs(half), std::fabs(m01));
  double radius = 0;
  // The direction of the larger value in (u, v), formed without cancellation.
  double cu = 1, cv = 0;
  if (size > 0) {
    const double h = half / size, m = m01 / size;
    const double r = std::sqrt(h * h + m * m);
    radius = r * size;
    cu = h >= 0 ? h + r : m;
    cv = h >= 0 ? m : r - h;
    const double length = 1 / std::sqrt(cu * cu + cv * cv);
    cu *= length;
    cv *= length;
  }
  const Direction upper{cu * u[0] + cv * v[0], cu * u[1] + cv * v[1], cu * u[2] + cv * v[2]};
  const Direction lower{cv * u[0] - cu * v[0], cv * u[1] - cu * v[1], cv * u[2] - cu * v[2]};

  std::array<const Direction*, 3> directions{&apartDirection, &upper, &lower};
  if (!largestApart) directions = {&upper, &lower, &apartDirection};
  if (!closedPair) {
    // The plane's values; rounding may put the value apart a hair on the
    // wrong side of its neighbour, which ordering corrects.
    values[0] = largestApart ? apart : centre + radius;
    values[1] = largestApart ? centre + radius : centre - radius;
    values[2] = largestApart ? centre - radius : apart;
  }
  std::array<double, 3> unscaled{};
  for (std::size_t k = 0; k < 3; ++k) unscaled[k] = (mean + p * values[k]) * scaling.up;
  return ordered(unscaled, directions);
}

}  // namespace

PrincipalAxes principalAxes(const SymmetricTensor& tensor) { return solve(tensor, true); }

std::array<double, 3> principalValues(const SymmetricTensor& tensor) {
  return solve(tensor, false).values;
}

}  // namespace tensor3d::numerics
