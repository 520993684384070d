#include "companion/solution_checks.hpp"

namespace tensor3d::companion {

SolutionChecks solutionChecksOf(const numerics::Invariants& invariants,
                                const std::array<double, 3>& roots,
                                const std::array<PrincipalDirection, 3>& directions) {
  SolutionChecks c;
  const auto& [s1, s2, s3] = roots;
  c.sum = s1 + s2 + s3;
  c.pairProducts = s1 * s2 + s2 * s3 + s3 * s1;
  c.product = s1 * s2 * s3;
  c.sumMinusI1 = c.sum - invariants.i1;
  c.pairProductsMinusI2 = c.pairProducts - invariants.i2;
  c.productMinusI3 = c.product - invariants.i3;
  const numerics::Vector3& n1 = directions[0].direction;
  const numerics::Vector3& n2 = directions[1].direction;
  const numerics::Vector3& n3 = directions[2].direction;
  c.orthogonality = {numerics::dot(n1, n2), numerics::dot(n1, n3), numerics::dot(n2, n3)};
  return c;
}

}  // namespace tensor3d::companion
