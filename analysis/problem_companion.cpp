#include "analysis/problem_companion.hpp"

namespace tensor3d {
namespace {

companion::ReportedPrincipal reportedPrincipal(const PrincipalResult& principal) {
  companion::ReportedPrincipal reported;
  for (int k = 0; k < 3; ++k) {
    reported.values[k] = principal.ordered[k];
    for (int r = 0; r < 3; ++r) reported.directions[k][r] = principal.cosines[r][k];
  }
  return reported;
}

PlaneOfDirection planeOf(const DirectionEntry& entry, const companion::WorkedSolution& solution) {
  PlaneOfDirection plane;
  plane.frame = frameOf(entry);
  if (plane.frame == DirectionFrame::Other) return plane;
  numerics::Matrix3 tensor = solution.tensor;
  if (plane.frame == DirectionFrame::Principal) {
    tensor = {};
    for (int k = 0; k < 3; ++k) tensor[k][k] = solution.roots.roots[k];
  }
  plane.steps = companion::planeStepsOf(tensor, entry.components);
  return plane;
}

PassCompanion passCompanionOf(const PassAnalysis& pass, const ProblemData& problem) {
  const numerics::Matrix3 tensor = widenedTensor(pass.tensor);
  PassCompanion result{companion::workedSolutionOf(tensor, reportedPrincipal(pass.principal)),
                       companion::decompositionOf(tensor, quantityOf(pass.kind))};
  result.planeCount = pass.directionCount;
  for (int k = 0; k < result.planeCount; ++k)
    result.planes[k] = planeOf(problem.directions[k], result.solution);
  return result;
}

}  // namespace

ProblemCompanion problemCompanionOf(const ProblemAnalysis& analysis, const ProblemData& problem) {
  ProblemCompanion result;
  result.passCount = analysis.passCount;
  for (int p = 0; p < analysis.passCount; ++p)
    result.passes[p] = passCompanionOf(analysis.passes[p], problem);
  if (analysis.conversion) {
    const ElasticConstants& elastic = problem.elastic;
    result.conversion = companion::hookeSubstitutionOf(
        widenedTensor(problem.tensor), quantityOf(problem.kind), static_cast<float>(elastic.E),
        static_cast<float>(elastic.nu), widenedTensor(analysis.conversion->tensor));
  }
  return result;
}

}  // namespace tensor3d
