// The student's companion of a problem, computed once from its analysis:
// each pass's worked solution and decomposition in double precision, set
// beside the report's single-precision values, the steps for each plane of
// its direction list, and for kinds 3 and 4 Hooke's law with E and nu
// substituted.
#pragma once

#include <array>
#include <optional>

#include "analysis/problem_analysis.hpp"
#include "companion/decomposition.hpp"
#include "companion/hooke_substitution.hpp"
#include "companion/plane_steps.hpp"
#include "companion/worked_solution.hpp"

namespace tensor3d {

// A direction of the list as the worked solution takes it: in the general
// axes under the tensor of the pass, in the principal axes under the
// principal values; a direction in neither frame has no steps.
struct PlaneOfDirection {
  DirectionFrame frame = DirectionFrame::Other;
  companion::PlaneSteps steps;
};

struct PassCompanion {
  companion::WorkedSolution solution;
  companion::Decomposition decomposition;
  std::array<PlaneOfDirection, maxDirections> planes{};  // the first `planeCount`, in list order
  int planeCount = 0;
};

struct ProblemCompanion {
  std::array<PassCompanion, 2> passes{};
  int passCount = 0;
  std::optional<companion::HookeSubstitution> conversion;
};

ProblemCompanion problemCompanionOf(const ProblemAnalysis& analysis, const ProblemData& problem);

}  // namespace tensor3d
