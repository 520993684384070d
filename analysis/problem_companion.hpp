// The student's companion of a problem, computed once from its analysis:
// each pass's worked solution and decomposition in double precision, set
// beside the report's single-precision values, and for kinds 3 and 4 Hooke's
// law with E and nu substituted.
#pragma once

#include <array>
#include <optional>

#include "analysis/problem_analysis.hpp"
#include "companion/decomposition.hpp"
#include "companion/hooke_substitution.hpp"
#include "companion/worked_solution.hpp"

namespace tensor3d {

struct PassCompanion {
  companion::WorkedSolution solution;
  companion::Decomposition decomposition;
};

struct ProblemCompanion {
  std::array<PassCompanion, 2> passes{};
  int passCount = 0;
  std::optional<companion::HookeSubstitution> conversion;
};

ProblemCompanion problemCompanionOf(const ProblemAnalysis& analysis, const ProblemData& problem);

}  // namespace tensor3d
