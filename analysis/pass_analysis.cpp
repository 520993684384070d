#include "analysis/pass_analysis.hpp"

#include "tensor/characteristic_polynomial.hpp"

namespace tensor3d {

PassAnalysis analysePass(const Tensor3& tensor, ProblemKind kind, const ProblemData& problem) {
  PassAnalysis pass;
  pass.kind = kind;
  pass.tensor = tensor;
  pass.polynomial = characteristicPolynomial(tensor);
  pass.converged = solvePrincipal(tensor, pass.principal);
  pass.angles = principalAngles(pass.principal);
  pass.extremeShear = extremeShear(pass.principal);
  const std::array<Real, 3>& ordered = pass.principal.ordered;
  pass.derived = derivedValues({ordered[0], ordered[1], ordered[2]});
  for (std::int32_t number = 1; number <= problem.directionCount; ++number) {
    const DirectionEntry& entry = problem.directions[number - 1];
    const DirectionAnalysis& analysis = pass.cases[pass.directionCount++] =
        analyseDirection(frameOf(entry), entry.unitVector, tensor, pass.principal);
    if (pass.singular) continue;
    pass.caseCount = number;
    pass.singular = analysis.toPrincipalAxes == LinearSolveStatus::Singular;
  }
  return pass;
}

}  // namespace tensor3d
