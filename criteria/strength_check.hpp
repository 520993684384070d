// Strengths that no criterion can be measured against, found before any
// factor is computed.
#pragma once

#include <optional>
#include <vector>

#include "criteria/strengths.hpp"

namespace tensor3d::criteria {

enum class StrengthName { yield, tension, compression, cohesion, friction };

enum class RefusalCause {
  notFinite,      // infinite or not a number
  notPositive,    // zero or negative: a strength is a positive stress
  frictionRange,  // the friction angle lies outside [0, 90) degrees
  notANumber,     // the text given for it is no number (a reader's refusal, never checkStrengths')
};

struct StrengthRefusal {
  StrengthName strength;
  RefusalCause cause;
};

// The refusals in the order of the members of Strengths; empty when every
// strength given can be used.
std::vector<StrengthRefusal> checkStrengths(const Strengths& strengths);

// The cohesion or the friction angle when it was given without the other:
// Mohr-Coulomb needs both, and nothing else uses either.
std::optional<StrengthName> unpairedStrength(const Strengths& strengths);

}  // namespace tensor3d::criteria
