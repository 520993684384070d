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

PassCompanion passCompanionOf(const PassAnalysis& pass) {
  const numerics::Matrix3 tensor = widenedTensor(pass.tensor);
  return {companion::workedSolutionOf(tensor, reportedPrincipal(pass.principal)),
          companion::decompositionOf(tensor, quantityOf(pass.kind))};
}

}  // namespace

ProblemCompanion problemCompanionOf(const ProblemAnalysis& analysis, const ProblemData& problem) {
  ProblemCompanion result;
  result.passCount = analysis.passCount;
  for (int p = 0; p < analysis.passCount; ++p)
    result.passes[p] = passCompanionOf(analysis.passes[p]);
  if (analysis.conversion) {
    const ElasticConstants& elastic = problem.elastic;
    result.conversion = companion::hookeSubstitutionOf(
        widenedTensor(problem.tensor), quantityOf(problem.kind), static_cast<float>(elastic.E),
        static_cast<float>(elastic.nu), widenedTensor(analysis.conversion->tensor));
  }
  return result;
}

}  // namespace tensor3d
