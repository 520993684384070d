#include "analysis/pass_analysis.hpp"

#include "numerics/symmetric_eigen3.hpp"
#include "tensor/characteristic_polynomial.hpp"

namespace tensor3d {

numerics::Matrix3 widenedTensor(const Tensor3& tensor) {
  numerics::Matrix3 m{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) m[i][j] = static_cast<float>(tensor(i + 1, j + 1));
  }
  return m;
}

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
  const numerics::Matrix3 widened = widenedTensor(tensor);
  if (numerics::allFinite(widened)) {
    pass.doublePrincipal = numerics::principalValues(numerics::symmetricTensorOf(widened));
  }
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
