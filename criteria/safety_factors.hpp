// Every criterion's factor for one stress state and the strengths given.
#pragma once

#include "criteria/principal_stresses.hpp"
#include "criteria/safety_factor.hpp"
#include "criteria/strengths.hpp"

namespace tensor3d::criteria {

// The principal stresses may come in any order. A criterion whose strengths
// were not all given says notGiven; one that needs a refused strength (see
// checkStrengths) says strengthRefused.
SafetyFactors safetyFactors(const PrincipalStresses& stresses, const Strengths& strengths);

// The strengths checked once for the factors of many stress states (a
// table's rows): which criteria can give a factor does not depend on the
// state. Made from the strengths wherever they stand.
class FactorPlan {
 public:
  FactorPlan(const Strengths& strengths);  // NOLINT(google-explicit-constructor)

  // As safetyFactors(stresses, strengths).
  [[nodiscard]] SafetyFactors factorsOf(const PrincipalStresses& stresses) const;
  // Every criterion whose strengths allow a factor says `reason` instead.
  [[nodiscard]] SafetyFactors noneBecause(NoFactor reason) const;

 private:
  Strengths usable_;
  // The factors of the criteria that cannot give one, and why.
  SafetyFactors refusals_{};
  std::array<bool, criterionCount> allowed_{};
};

// A problem of strains alone: every criterion whose strengths were given says
// strainOnly.
SafetyFactors strainOnlyFactors(const Strengths& strengths);

}  // namespace tensor3d::criteria
