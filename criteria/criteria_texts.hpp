// The Spanish words of the criteria (UTF-8), for every program that shows
// them. Letters outside ASCII are universal character names, so nothing
// depends on the source encoding: \u00E1 = á, \u00E9 = é, \u00ED = í,
// \u00F3 = ó, \u00FA = ú, \u2013 = en dash.
#pragma once

#include <string>
#include <string_view>

#include "criteria/safety_factor.hpp"
#include "criteria/strength_check.hpp"

namespace tensor3d::criteria {

std::string_view criterionName(Criterion criterion);

// Why a factor has none, to follow the dash; empty for NoFactor::none.
std::string_view noFactorText(NoFactor reason);

// With its article, lower case: "la cohesión".
std::string_view strengthText(StrengthName strength);

// A whole sentence without the final stop: "la cohesión debe ser mayor que cero".
std::string refusalText(const StrengthRefusal& refusal);

}  // namespace tensor3d::criteria
