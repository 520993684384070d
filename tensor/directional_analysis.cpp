#include "tensor/directional_analysis.hpp"

namespace tensor3d {
namespace {

// Expresses e in the principal axes: Q x = e. The solve replaces its
// coefficient matrix by the inverse, so Q is copied in afresh every time.
LinearSolveStatus toPrincipalAxes(const PrincipalResult& principal, const std::array<Real, 3>& e,
                                  std::array<Real, 3>& x) {
  LinearSystemMatrix coefficients;
  LinearSystemMatrix rightHandSide;
  for (int r = 1; r <= 3; ++r) {
    for (int k = 1; k <= 3; ++k) coefficients(r, k) = principal.cosines[r - 1][k - 1];
    rightHandSide(r, 1) = e[r - 1];
  }
  const LinearSolveStatus status = gaussJordanSolve(3, 1, coefficients, rightHandSide);
  x = {rightHandSide(1, 1), rightHandSide(2, 1), rightHandSide(3, 1)};
  return status;
}

}  // namespace

DirectionAnalysis analyseDirection(DirectionFrame frame, const std::array<Real, 3>& unitVector,
                                   const Tensor3& tensor, const PrincipalResult& principal) {
  DirectionAnalysis result;
  result.frame = frame;
  const std::array<Real, 3>& e = unitVector;
  switch (result.frame) {
    case DirectionFrame::General:
      result.general = analyseVector(tensor, e);
      result.toPrincipalAxes = toPrincipalAxes(principal, e, result.principalAxes);
      if (result.toPrincipalAxes == LinearSolveStatus::Singular) return result;
      break;
    case DirectionFrame::Principal: result.principalAxes = e; break;
    case DirectionFrame::Other: return result;
  }
  result.principal = analyseVector(principal.principalTensor, result.principalAxes);
  return result;
}

}  // namespace tensor3d
