#include "analysis/factor_substitution.hpp"

namespace tensor3d {

FactorSubstitution factorSubstitutionOf(const PassAnalysis& pass, const PassCriteria& measured,
                                        const criteria::Strengths& strengths) {
  FactorSubstitution s;
  s.stresses = pass.doublePrincipal;
  s.strengths = strengths;
  s.factors = measured.factors;
  s.equivalents = numerics::equivalentValues(s.stresses);
  if (strengths.tension && strengths.compression) {
    s.cone = criteria::druckerPragerCone(*strengths.tension, *strengths.compression);
  }
  if (strengths.cohesion && strengths.frictionDegrees) {
    s.coulombLine =
        criteria::strengthsOfCoulombLine({*strengths.cohesion, *strengths.frictionDegrees});
  }
  return s;
}

}  // namespace tensor3d
