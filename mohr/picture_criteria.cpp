#include "mohr/picture_criteria.hpp"

#include "criteria/safety_factors.hpp"

namespace tensor3d::mohr {

bool anyStrength(const criteria::Strengths& s) {
  return s.yield || s.tension || s.compression || s.cohesion || s.frictionDegrees;
}

void addFailureCriteria(Picture& picture, const criteria::Strengths& strengths, bool strainsAlone) {
  if (!anyStrength(strengths)) return;
  for (Panel& panel : picture.panels) {
    if (panel.quantity == TensorQuantity::Stress) {
      panel.failure =
          FailureCriteria{strengths, criteria::safetyFactors(panel.doublePrincipal, strengths)};
    } else if (strainsAlone) {
      panel.failure = FailureCriteria{strengths, criteria::strainOnlyFactors(strengths)};
    }
  }
}

}  // namespace tensor3d::mohr
