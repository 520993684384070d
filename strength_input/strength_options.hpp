// The options that give the material's strengths, those of tensor3d-mohr
// and tensor3d-lote: --fluencia Sy, --traccion St, --compresion Sc,
// --cohesion c, --friccion phi; and the reading of one strength's text that
// they share with the page's fields.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "criteria/strength_check.hpp"
#include "criteria/strengths.hpp"

namespace tensor3d::strength_input {

// One strength's text, read and checked alone: its value when it can be
// used, otherwise why not.
struct StrengthEntry {
  std::optional<double> value;
  std::optional<criteria::StrengthRefusal> refusal;
};

StrengthEntry readStrength(criteria::StrengthName strength, std::string_view text);

// Stores `value` as `strength` in `strengths`.
void setStrength(criteria::Strengths& strengths, criteria::StrengthName strength, double value);

// Whether `argument` is one of them.
bool isStrengthOption(std::string_view argument);

// Stores the value `text` of `option` in `strengths`; what is wrong with it
// otherwise, as a console message in ASCII (a text that is no number, a
// strength that cannot be used).
std::optional<std::string> readStrengthOption(std::string_view option, std::string_view text,
                                              criteria::Strengths& strengths);

// Once every option is read: a criterion given half of what it needs.
std::optional<std::string> strengthsProblem(const criteria::Strengths& strengths);

}  // namespace tensor3d::strength_input
