#include "tensor/directional_analysis.hpp"

namespace tensor3d {
namespace {

// Every vector is analysed with fresh zeroed work matrices.
VectorAnalysis analyse(const Matrix10& tensor, const std::array<float, 3>& u) {
  Matrix10 vectorMatrix;
  Matrix10 productMatrix;
  return analyseVector(tensor, u, vectorMatrix, productMatrix);
}

// Expresses e in the principal axes: Q x = e. The solve replaces its
// coefficient matrix by the inverse, so Q is copied in afresh every time.
LinearSolveStatus toPrincipalAxes(const PrincipalResult& principal, const std::array<float, 3>& e,
                                  std::array<float, 3>& x) {
  Matrix20 coefficients;
  Matrix20 rightHandSide;
  for (int r = 1; r <= 3; ++r) {
    for (int k = 1; k <= 3; ++k) coefficients(r, k) = principal.cosines[r - 1][k - 1];
    rightHandSide(r, 1) = e[r - 1];
  }
  const LinearSolveStatus status = gaussJordanSolve(3, 1, coefficients, rightHandSide);
  x = {rightHandSide(1, 1), rightHandSide(2, 1), rightHandSide(3, 1)};
  return status;
}

}  // namespace

DirectionAnalysis analyseEntry(const DirectionEntry& entry, const Tensor3& tensor,
                               const PrincipalResult& principal) {
  DirectionAnalysis result;
  result.frame = frameOf(entry);
  const std::array<float, 3>& e = entry.unitVector;
  switch (result.frame) {
    case DirectionFrame::General:
      result.general = analyse(tensor, e);
      result.toPrincipalAxes = toPrincipalAxes(principal, e, result.principalAxes);
      if (result.toPrincipalAxes == LinearSolveStatus::Singular) return result;
      break;
    case DirectionFrame::Principal: result.principalAxes = e; break;
    case DirectionFrame::Other: return result;
  }
  result.principal = analyse(principal.principalTensor, result.principalAxes);
  return result;
}

}  // namespace tensor3d
