#include "companion/plane_steps.hpp"

#include <cmath>

namespace tensor3d::companion {

PlaneSteps planeStepsOf(const numerics::Matrix3& tensor, const std::array<float, 3>& components) {
  PlaneSteps steps;
  const numerics::Vector3 given{components[0], components[1], components[2]};
  steps.length = std::sqrt((given[0] * given[0] + given[1] * given[1]) + given[2] * given[2]);
  steps.defined = steps.length > 0.0 && std::isfinite(steps.length);
  if (!steps.defined) return steps;
  steps.normal = numerics::scaled(given, 1.0 / steps.length);
  for (int i = 0; i < 3; ++i) steps.traction[i] = numerics::dot(tensor[i], steps.normal);
  steps.tractionSquared = numerics::dot(steps.traction, steps.traction);
  steps.normalValue = numerics::dot(steps.traction, steps.normal);
  // Along a principal direction t is parallel to n, and rounding can leave
  // |t|^2 - sigma_n^2 a little below zero: the shear is then zero.
  const double across = steps.tractionSquared - steps.normalValue * steps.normalValue;
  steps.shearValue = std::sqrt(across > 0.0 ? across : 0.0);
  return steps;
}

}  // namespace tensor3d::companion
