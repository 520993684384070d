#include <cmath>

#include "criteria/factor_of_inverse.hpp"
#include "criteria/formulas.hpp"
#include "numerics/equivalent_values.hpp"

namespace tensor3d::criteria {

// The cone through the uniaxial tension and compression strengths:
// alpha I1 + sqrt(J2) = k.
SafetyFactor druckerPragerFactor(const PrincipalStresses& stresses, double tension,
                                 double compression) {
  const double root3Sum = std::sqrt(3.0) * (compression + tension);
  const double alpha = (compression - tension) / root3Sum;
  const double k = 2.0 * compression * tension / root3Sum;
  const numerics::EquivalentValues equivalents = numerics::equivalentValues(stresses);
  const double measure = alpha * equivalents.firstInvariant + equivalents.rootJ2;
  return factorOfInverse(Criterion::druckerPrager, measure / k);
}

}  // namespace tensor3d::criteria
