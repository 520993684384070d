// The Spanish words of the criteria (UTF-8), for every program that shows
// them. Letters outside ASCII are universal character names, so nothing
// depends on the source encoding: \u00E1 = á, \u00E9 = é, \u00ED = í,
// \u00F3 = ó, \u00FA = ú, \u2013 = en dash.
#pragma once

#include <string>
#include <string_view>

#include "criteria/material_group.hpp"
#include "criteria/safety_factor.hpp"
#include "criteria/strength_check.hpp"

namespace tensor3d::criteria {

std::string_view criterionName(Criterion criterion);

// The heading of a group's criteria, saying which materials they suit.
std::string_view materialGroupName(MaterialGroup group);

// The group named in a word or three, where several groups govern at once:
// "dúctiles".
std::string_view materialGroupShortName(MaterialGroup group);

// Why a factor has none, to follow the dash; empty for NoFactor::none.
std::string_view noFactorText(NoFactor reason);

// With its article, lower case: "la cohesión".
std::string_view strengthText(StrengthName strength);

// A whole sentence without the final stop: "la cohesión debe ser mayor que cero".
std::string refusalText(const StrengthRefusal& refusal);

// The cohesion or the friction angle given without the other, however the
// two are named where they are typed: "C y F van juntas: Mohr–Coulomb
// necesita las dos".
std::string unpairedText(std::string_view cohesionName, std::string_view frictionName);

// The same where the two are fields of a form: "la cohesión y la fricción
// van juntas...".
std::string unpairedFieldsText();

}  // namespace tensor3d::criteria
