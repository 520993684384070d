#include <cmath>

#include "criteria/factor_of_inverse.hpp"
#include "criteria/formulas.hpp"
#include "numerics/equivalent_values.hpp"

namespace tensor3d::criteria {

DruckerPragerCone druckerPragerCone(double tension, double compression) {
  const double root3Sum = std::sqrt(3.0) * (compression + tension);
  return {(compression - tension) / root3Sum, 2.0 * compression * tension / root3Sum};
}

SafetyFactor druckerPragerFactor(const PrincipalStresses& stresses, double tension,
                                 double compression) {
  const DruckerPragerCone cone = druckerPragerCone(tension, compression);
  const numerics::EquivalentValues equivalents = numerics::equivalentValues(stresses);
  const double measure = cone.alpha * equivalents.firstInvariant + equivalents.rootJ2;
  return factorOfInverse(Criterion::druckerPrager, measure / cone.k);
}

}  // namespace tensor3d::criteria
