// The worked solution of one pass in double precision, step by step, set
// beside the report's single-precision principal values and directions:
// invariants, characteristic equation and the steps of its trigonometric
// solution, the directions by cross products, the checks and the planes of
// largest shear; the roots and directions themselves are the eigen-solver's
// (numerics/).
#pragma once

#include <array>

#include "companion/largest_shear.hpp"
#include "companion/principal_directions.hpp"
#include "companion/solution_checks.hpp"
#include "companion/trigonometric_roots.hpp"
#include "numerics/invariants.hpp"
#include "numerics/matrix3.hpp"

namespace tensor3d::companion {

// What the report found for the pass, in decreasing order.
struct ReportedPrincipal {
  std::array<double, 3> values{};
  std::array<numerics::Vector3, 3> directions{};  // directions[k]: the cosines of column k + 1
};

struct WorkedSolution {
  numerics::Matrix3 tensor{};  // symmetric: the diagonal and upper triangle as read
  numerics::Invariants invariants;
  TrigonometricRoots roots;
  std::array<double, 3> reportedValues{};
  std::array<double, 3> rootsMinusReported{};
  std::array<PrincipalDirection, 3> directions{};
  SolutionChecks checks;
  LargestShear largestShear;
};

WorkedSolution workedSolutionOf(const numerics::Matrix3& tensor, const ReportedPrincipal& reported);

}  // namespace tensor3d::companion
