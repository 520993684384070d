#include "companion/largest_shear.hpp"

#include <numbers>

#include "numerics/equivalent_values.hpp"

namespace tensor3d::companion {

LargestShear largestShearOf(const std::array<double, 3>& roots,
                            const std::array<PrincipalDirection, 3>& directions) {
  const numerics::Vector3& n1 = directions[0].direction;
  const numerics::Vector3& n3 = directions[2].direction;
  constexpr double half = std::numbers::sqrt2 / 2.0;
  LargestShear result;
  result.normals[0] = numerics::scaled({n1[0] + n3[0], n1[1] + n3[1], n1[2] + n3[2]}, half);
  result.normals[1] = numerics::scaled(numerics::difference(n1, n3), half);
  result.shear = numerics::equivalentValues(roots).extremeShear;
  result.normal = (roots[0] + roots[2]) / 2.0;
  return result;
}

}  // namespace tensor3d::companion
