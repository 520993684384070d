#include "criteria/strength_check.hpp"

#include <cmath>

namespace tensor3d::criteria {
namespace {

void checkPositive(const std::optional<double>& value, StrengthName name,
                   std::vector<StrengthRefusal>& refusals) {
  if (!value) return;
  if (!std::isfinite(*value)) {
    refusals.push_back({name, RefusalCause::notFinite});
  } else if (*value <= 0.0) {
    refusals.push_back({name, RefusalCause::notPositive});
  }
}

}  // namespace

std::vector<StrengthRefusal> checkStrengths(const Strengths& strengths) {
  std::vector<StrengthRefusal> refusals;
  checkPositive(strengths.yield, StrengthName::yield, refusals);
  checkPositive(strengths.tension, StrengthName::tension, refusals);
  checkPositive(strengths.compression, StrengthName::compression, refusals);
  checkPositive(strengths.cohesion, StrengthName::cohesion, refusals);
  if (const auto& phi = strengths.frictionDegrees) {
    // Zero is the frictionless material (Tresca with Sy = 2c); at 90 degrees
    // the envelope would be vertical and the equivalent strengths infinite.
    if (!std::isfinite(*phi)) {
      refusals.push_back({StrengthName::friction, RefusalCause::notFinite});
    } else if (*phi < 0.0 || *phi >= 90.0) {
      refusals.push_back({StrengthName::friction, RefusalCause::frictionRange});
    }
  }
  return refusals;
}

std::optional<StrengthName> unpairedStrength(const Strengths& strengths) {
  if (strengths.cohesion && !strengths.frictionDegrees) return StrengthName::cohesion;
  if (strengths.frictionDegrees && !strengths.cohesion) return StrengthName::friction;
  return std::nullopt;
}

}  // namespace tensor3d::criteria
