#include "numerics/rotation.hpp"

#include "numerics/scaling.hpp"

namespace tensor3d::numerics {

Matrix3 rotated(const Matrix3& t, const Matrix3& r) {
  Matrix3 symmetric = symmetricFromUpper(t);
  const Scaling scaling = scalingFor(largestMagnitude(symmetric));
  for (Vector3& row : symmetric) {
    for (double& x : row) x *= scaling.down;
  }
  Matrix3 result = product(product(r, symmetric), transposed(r));
  for (Vector3& row : result) {
    for (double& x : row) x *= scaling.up;
  }
  return result;
}

}  // namespace tensor3d::numerics
