#include "analysis/pass_analysis.hpp"

#include "tensor/characteristic_polynomial.hpp"

namespace tensor3d {

PassAnalysis analysePass(const Tensor3& tensor, ProblemKind kind, const ProblemData& problem) {
  PassAnalysis pass;
  pass.kind = kind;
  pass.tensor = tensor;
  pass.polynomial = characteristicPolynomial(tensor);
  pass.converged = solvePrincipal(tensor, pass.principal);
  for (std::int32_t number = 1; number <= problem.directionCount && !pass.singular; ++number) {
    const DirectionEntry& entry = problem.directions[number - 1];
    const DirectionAnalysis& analysis = pass.cases[pass.caseCount++] =
        analyseDirection(frameOf(entry), entry.unitVector, tensor, pass.principal);
    pass.singular = analysis.toPrincipalAxes == LinearSolveStatus::Singular;
  }
  return pass;
}

}  // namespace tensor3d
