#include <cmath>

#include "criteria/formulas.hpp"
#include "numerics/equivalent_values.hpp"

namespace tensor3d::criteria {

SafetyFactor trescaFactor(const PrincipalStresses& stresses, double yield) {
  const numerics::EquivalentValues e = numerics::equivalentValues(stresses);
  if (e.extremeShear == 0.0) return {Criterion::tresca, std::nullopt, NoFactor::noShear};
  // Where sigma1 - sigma3 exceeds the double range, tau_max, its half, does not.
  if (!std::isfinite(e.tresca)) return {Criterion::tresca, yield / 2.0 / e.extremeShear};
  return {Criterion::tresca, yield / e.tresca};
}

}  // namespace tensor3d::criteria
