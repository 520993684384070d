#include "strength_input/strength_options.hpp"

#include <array>

#include "criteria/criteria_texts.hpp"
#include "strength_input/strength_option_texts.hpp"
#include "textio/console_ascii.hpp"
#include "textio/number_text.hpp"

namespace tensor3d::strength_input {
namespace {

using criteria::StrengthName;

struct StrengthOption {
  std::string_view name;
  StrengthName strength;
};

constexpr std::array<StrengthOption, 5> options{{
    {"--fluencia", StrengthName::yield},
    {"--traccion", StrengthName::tension},
    {"--compresion", StrengthName::compression},
    {"--cohesion", StrengthName::cohesion},
    {"--friccion", StrengthName::friction},
}};

const StrengthOption* optionNamed(std::string_view name) {
  for (const StrengthOption& option : options) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

const StrengthOption& optionOf(StrengthName strength) {
  for (const StrengthOption& option : options) {
    if (option.strength == strength) return option;
  }
  return options.back();
}

std::optional<double>& memberOf(criteria::Strengths& strengths, StrengthName strength) {
  switch (strength) {
    case StrengthName::yield: return strengths.yield;
    case StrengthName::tension: return strengths.tension;
    case StrengthName::compression: return strengths.compression;
    case StrengthName::cohesion: return strengths.cohesion;
    case StrengthName::friction: break;
  }
  return strengths.frictionDegrees;
}

}  // namespace

StrengthEntry readStrength(StrengthName strength, std::string_view text) {
  double value = 0;
  const auto [end, error] = readReal(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
    return {std::nullopt, criteria::StrengthRefusal{strength, criteria::RefusalCause::notANumber}};
  }
  criteria::Strengths alone;
  memberOf(alone, strength) = value;
  const auto refusals = criteria::checkStrengths(alone);
  if (!refusals.empty()) return {std::nullopt, refusals[0]};
  return {value, std::nullopt};
}

void setStrength(criteria::Strengths& strengths, StrengthName strength, double value) {
  memberOf(strengths, strength) = value;
}

bool isStrengthOption(std::string_view argument) { return optionNamed(argument) != nullptr; }

std::optional<std::string> readStrengthOption(std::string_view option, std::string_view text,
                                              criteria::Strengths& strengths) {
  const StrengthOption* named = optionNamed(option);
  const StrengthEntry entry = readStrength(named->strength, text);
  if (entry.value) {
    setStrength(strengths, named->strength, *entry.value);
    return std::nullopt;
  }
  const std::string given = std::string(option) + ' ' + std::string(text);
  if (entry.refusal->cause == criteria::RefusalCause::notANumber) {
    return given + std::string(texts::notANumber);
  }
  return given + std::string(texts::afterStrength) +
         consoleAscii(criteria::refusalText(*entry.refusal));
}

std::optional<std::string> strengthsProblem(const criteria::Strengths& strengths) {
  if (!criteria::unpairedStrength(strengths)) return std::nullopt;
  return consoleAscii(criteria::unpairedText(optionOf(StrengthName::cohesion).name,
                                             optionOf(StrengthName::friction).name));
}

}  // namespace tensor3d::strength_input
