#include <cmath>
#include <numbers>

#include "criteria/formulas.hpp"
#include "numerics/equivalent_values.hpp"

namespace tensor3d::criteria {

SafetyFactor vonMisesFactor(const PrincipalStresses& stresses, double yield) {
  const numerics::EquivalentValues e = numerics::equivalentValues(stresses);
  if (e.octahedralShear == 0.0) return {Criterion::vonMises, std::nullopt, NoFactor::noShear};
  // Where sigma_vM exceeds the double range, tau_oct = (sqrt(2) / 3) sigma_vM
  // does not.
  if (!std::isfinite(e.vonMises)) {
    return {Criterion::vonMises, yield * (std::numbers::sqrt2 / 3.0) / e.octahedralShear};
  }
  return {Criterion::vonMises, yield / e.vonMises};
}

}  // namespace tensor3d::criteria
