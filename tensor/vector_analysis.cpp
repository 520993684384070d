#include "tensor/vector_analysis.hpp"

#include "tensor/matrix10.hpp"

#include <cmath>

namespace tensor3d {

std::array<Real, 3> unitVectorOf(const std::array<float, 3>& components) {
  const Real x = components[0];
  const Real y = components[1];
  const Real z = components[2];
  const Real length = squareRoot((x * x + y * y) + z * z);
  return {x / length, y / length, z / length};
}

// u goes into column 1 of a zeroed matrix and M u is taken from column 1 of
// the product, the kernel every matrix of the analysis goes through.
VectorAnalysis analyseVector(const Tensor3& tensor, const std::array<Real, 3>& u) {
  Matrix10 matrix;
  Matrix10 direction;
  Matrix10 product;
  for (int j = 1; j <= 3; ++j) {
    for (int i = 1; i <= 3; ++i) matrix(i, j) = tensor(i, j);
  }
  for (int r = 1; r <= 3; ++r) direction(r, 1) = u[r - 1];
  matrixProduct(matrix, 3, 3, direction, 1, product);
  VectorAnalysis result;
  result.vector = {product(1, 1), product(2, 1), product(3, 1)};
  const std::array<Real, 3>& w = result.vector;
  result.squaredLength = (w[0] * w[0] + w[1] * w[1]) + w[2] * w[2];
  result.magnitude = squareRoot(result.squaredLength);
  result.normal = (w[0] * u[0] + w[1] * u[1]) + w[2] * u[2];
  // Along a principal direction w is parallel to u and rounding can leave
  // the squared length minus the squared normal component a little below
  // zero: the shear is then zero, not NaN. A NaN difference (NaN input) stays
  // NaN.
  Real across = result.squaredLength - result.normal * result.normal;
  if (across < 0.0f) across = 0.0f;
  result.shear = squareRoot(across);
  return result;
}

}  // namespace tensor3d
