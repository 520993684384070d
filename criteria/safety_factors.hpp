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

// A problem of strains alone: every criterion whose strengths were given says
// strainOnly.
SafetyFactors strainOnlyFactors(const Strengths& strengths);

}  // namespace tensor3d::criteria
