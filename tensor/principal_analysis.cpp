#include "tensor/principal_analysis.hpp"

#include "tensor/eigen_solver.hpp"
#include "tensor/matrix10.hpp"

namespace tensor3d {

// The eigen-solver destroys the upper triangle it reads, and the tensor of
// the pass is read in full afterwards, so it works on a copy.
bool solvePrincipal(const Tensor3& tensor, PrincipalResult& result) {
  Matrix10 working;
  for (int j = 1; j <= 3; ++j) {
    for (int i = 1; i <= 3; ++i) working(i, j) = tensor(i, j);
  }
  Matrix10 directions;
  const bool converged = jacobi(working, 3, result.eigenvalues, directions);
  for (int j = 1; j <= 3; ++j) {
    for (int i = 1; i <= 3; ++i) result.directions(i, j) = directions(i, j);
  }
  result.order = principalOrder(result.eigenvalues);
  for (int k = 1; k <= 3; ++k) {
    const std::int32_t m = result.order[k - 1];
    result.ordered[k - 1] = result.eigenvalues[m - 1];
    for (int r = 1; r <= 3; ++r) result.cosines[r - 1][k - 1] = result.directions(r, m);
  }
  for (int j = 1; j <= 3; ++j) {
    for (int i = 1; i <= 3; ++i) result.principalTensor(i, j) = 0.0f;
    result.principalTensor(j, j) = result.ordered[j - 1];
  }
  return converged;
}

Real extremeShear(const PrincipalResult& result) {
  return (result.ordered[0] - result.ordered[2]) * 0.5f;
}

}  // namespace tensor3d
