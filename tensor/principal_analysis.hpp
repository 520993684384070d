// Principal values and directions of the tensor of a pass.
#pragma once

#include <array>

#include "tensor/principal_order.hpp"
#include "tensor/real.hpp"
#include "tensor/tensor3.hpp"

namespace tensor3d {

struct PrincipalResult {
  std::array<Real, 10> eigenvalues{};            // d, in the solver's order
  Tensor3 directions;                            // v, column k for d(k)
  OrderTriple order{};                           // indices into d: largest, middle, smallest
  std::array<Real, 3> ordered{};                 // lambda1 >= lambda2 >= lambda3
  std::array<std::array<Real, 3>, 3> cosines{};  // cosines[r - 1][k - 1] = Q(r, k)
  Tensor3 principalTensor;                       // diag(lambda1, lambda2, lambda3)
};

// Fills `result` from the diagonal and upper triangle of `tensor`, which it
// leaves unchanged. Returns false when the eigen-solver did not converge;
// `result` then holds the ordering of what the solver left.
[[nodiscard]] bool solvePrincipal(const Tensor3& tensor, PrincipalResult& result);

// The extreme shear stress or angular strain, (lambda1 - lambda3) / 2.
Real extremeShear(const PrincipalResult& result);

}  // namespace tensor3d
