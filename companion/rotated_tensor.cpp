#include "companion/rotated_tensor.hpp"

#include <cmath>

#include "numerics/rotation.hpp"

namespace tensor3d::companion {

RotatedTensor rotatedTensorOf(const numerics::Matrix3& t, const numerics::Matrix3& r) {
  RotatedTensor result;
  const numerics::Matrix3 symmetric = numerics::symmetricFromUpper(t);
  result.rotated = numerics::rotated(symmetric, r);
  result.invariants = numerics::invariantsOf(result.rotated);
  result.original = numerics::invariantsOf(symmetric);
  result.invariantDifferences = {result.invariants.i1 - result.original.i1,
                                 result.invariants.i2 - result.original.i2,
                                 result.invariants.i3 - result.original.i3};
  const numerics::Matrix3& p = result.rotated;
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3;
    const int k = (i + 2) % 3;
    result.planes[i] = {p[i][i], std::hypot(p[i][j], p[i][k])};
  }
  return result;
}

}  // namespace tensor3d::companion
