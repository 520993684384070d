// What the worked solution writes the safety factors' formulas with: the
// principal stresses the criteria measured, the equivalent values and the
// strengths put in, the constants of the criteria that follow from the
// strengths, and the factors themselves as the assessment found them. No
// factor is formed here.
#pragma once

#include <optional>

#include "analysis/pass_analysis.hpp"
#include "analysis/problem_assessment.hpp"
#include "criteria/coulomb_parameters.hpp"
#include "criteria/formulas.hpp"
#include "criteria/strengths.hpp"
#include "numerics/equivalent_values.hpp"

namespace tensor3d {

struct FactorSubstitution {
  criteria::PrincipalStresses stresses{};                  // s1 >= s2 >= s3
  numerics::EquivalentValues equivalents;                  // von Mises, s1 - s3, I1, sqrt(J2)
  criteria::Strengths strengths;                           // as given
  std::optional<criteria::DruckerPragerCone> cone;         // St and Sc given
  std::optional<criteria::UniaxialStrengths> coulombLine;  // c and phi given
  criteria::SafetyFactors factors;                         // the assessment's
};

// `measured`: the assessment of `pass` against `strengths`.
FactorSubstitution factorSubstitutionOf(const PassAnalysis& pass, const PassCriteria& measured,
                                        const criteria::Strengths& strengths);

}  // namespace tensor3d
