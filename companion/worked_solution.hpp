// The worked solution of one pass in double precision, step by step, set
// beside the report's single-precision principal values and directions:
// invariants, characteristic equation and its roots by the trigonometric
// method, the directions by cross products, and the checks.
#pragma once

#include <array>

#include "companion/invariants.hpp"
#include "companion/matrix3.hpp"
#include "companion/principal_directions.hpp"
#include "companion/solution_checks.hpp"
#include "companion/trigonometric_roots.hpp"

namespace tensor3d::companion {

// What the report found for the pass, in decreasing order.
struct ReportedPrincipal {
  std::array<double, 3> values{};
  std::array<Vector3, 3> directions{};  // directions[k]: the cosines of column k + 1
};

struct WorkedSolution {
  Matrix3 tensor{};  // symmetric: the diagonal and upper triangle as read
  Invariants invariants;
  TrigonometricRoots roots;
  std::array<double, 3> reportedValues{};
  std::array<double, 3> rootsMinusReported{};
  std::array<PrincipalDirection, 3> directions{};
  SolutionChecks checks;
};

WorkedSolution workedSolutionOf(const Matrix3& tensor, const ReportedPrincipal& reported);

}  // namespace tensor3d::companion
