// The principal directions, the eigen-solver's, with the steps by which
// (T - s_i I) n = 0 gives them by hand. For a simple root the matrix has rank
// two: n is the cross product of two independent rows, normalised; of the
// three pairs, the one whose cross product is longest, so that a nearly
// dependent pair is never used. For a repeated root every direction
// perpendicular to the simple root's one is principal (every direction, for
// three equal roots): the direction of the report is taken and made exactly
// perpendicular to the simple root's (Gram-Schmidt), so that the comparison
// shows how far the report's is from it. Sense: that of the report's direction (their
// dot product is not negative).
#pragma once

#include <array>

#include "companion/trigonometric_roots.hpp"
#include "numerics/matrix3.hpp"
#include "numerics/symmetric_eigen3.hpp"

namespace tensor3d::companion {

enum class DirectionMethod {
  CrossProduct,
  PerpendicularToSimpleRoot,  // one of a double root's directions
  AnyDirection,               // three equal roots
  NotFound,                   // the tensor holds a value that is not finite
};

// The rows of T - s_i I whose cross product gives n.
enum class RowPair { FirstSecond, FirstThird, SecondThird };

struct PrincipalDirection {
  DirectionMethod method = DirectionMethod::NotFound;
  numerics::Matrix3 shifted{};  // T - s_i I
  RowPair rows = RowPair::FirstSecond;
  numerics::Vector3 crossProduct{};  // of `rows`, with CrossProduct: n, not normalised
  double crossLength = 0.0;
  bool reversed = false;          // the sense was turned to agree with the report's
  numerics::Vector3 direction{};  // unit length
  numerics::Vector3 reported{};   // the report's direction cosines
  numerics::Vector3 differenceFromReported{};
};

// The directions of the diagonal and upper triangle of `t`, whose roots are
// alike as `rootCase` says and whose principal axes are `axes`;
// `reported[k]` is the report's direction k + 1.
std::array<PrincipalDirection, 3> principalDirectionsOf(
    const numerics::Matrix3& t, RootCase rootCase, const numerics::PrincipalAxes& axes,
    const std::array<numerics::Vector3, 3>& reported);

}  // namespace tensor3d::companion
