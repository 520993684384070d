// The strengths given as text: the options of tensor3d-mohr and
// tensor3d-lote, and one text alone as the page's fields give it.
#include "strength_input/strength_options.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "criteria/criteria_texts.hpp"

namespace tensor3d::strength_input {
namespace {

TEST(StrengthOptions, EachOptionFillsItsStrength) {
  criteria::Strengths s;
  EXPECT_FALSE(readStrengthOption("--fluencia", "250", s));
  EXPECT_FALSE(readStrengthOption("--traccion", "1.5e2", s));
  EXPECT_FALSE(readStrengthOption("--compresion", "450", s));
  EXPECT_FALSE(readStrengthOption("--cohesion", "0.06", s));
  EXPECT_FALSE(readStrengthOption("--friccion", "0", s));
  EXPECT_EQ(s.yield, 250.0);
  EXPECT_EQ(s.tension, 150.0);
  EXPECT_EQ(s.compression, 450.0);
  EXPECT_EQ(s.cohesion, 0.06);
  EXPECT_EQ(s.frictionDegrees, 0.0);
  EXPECT_FALSE(strengthsProblem(s));
  EXPECT_TRUE(isStrengthOption("--friccion"));
  EXPECT_FALSE(isStrengthOption("--fricción"));
}

TEST(StrengthOptions, RefusalsSayWhatWasGivenInAscii) {
  const struct {
    const char* option;
    const char* text;
    const char* message;
  } cases[] = {
      {"--fluencia", "0", "--fluencia 0: la resistencia de fluencia debe ser mayor que cero"},
      {"--traccion", "-3", "--traccion -3: la resistencia a traccion debe ser mayor que cero"},
      {"--compresion", "inf",
       "--compresion inf: la resistencia a compresion debe ser un numero finito"},
      {"--friccion", "90",
       "--friccion 90: el angulo de friccion debe estar entre 0 y 90 grados, sin llegar a 90"},
      {"--cohesion", "1,5", "--cohesion 1,5: no es un numero"},
      {"--cohesion", "", "--cohesion : no es un numero"},
      {"--fluencia", "+250", "--fluencia +250: no es un numero"},
  };
  for (const auto& c : cases) {
    criteria::Strengths s;
    EXPECT_EQ(readStrengthOption(c.option, c.text, s), std::string(c.message)) << c.text;
    EXPECT_FALSE(s.yield || s.tension || s.compression || s.cohesion || s.frictionDegrees);
  }
  EXPECT_TRUE(strengthsProblem({.cohesion = 5.0}));
  EXPECT_TRUE(strengthsProblem({.frictionDegrees = 5.0}));
}

// What the options and the page's fields share: one text, read and checked
// alone, gives a value or one refusal, whose words say what to type.
TEST(StrengthOptions, OneStrengthTextGivesAValueOrWhyNot) {
  using criteria::RefusalCause;
  using criteria::StrengthName;
  const struct {
    StrengthName strength;
    const char* text;
    std::optional<double> value;
    std::optional<RefusalCause> cause;
  } cases[] = {
      {StrengthName::yield, "250", 250.0, std::nullopt},
      {StrengthName::friction, "0", 0.0, std::nullopt},
      {StrengthName::yield, "250 MPa", std::nullopt, RefusalCause::notANumber},
      {StrengthName::tension, "abc", std::nullopt, RefusalCause::notANumber},
      {StrengthName::tension, "", std::nullopt, RefusalCause::notANumber},
      {StrengthName::compression, "-5", std::nullopt, RefusalCause::notPositive},
      {StrengthName::cohesion, "nan", std::nullopt, RefusalCause::notFinite},
      {StrengthName::friction, "90", std::nullopt, RefusalCause::frictionRange},
  };
  for (const auto& c : cases) {
    const StrengthEntry entry = readStrength(c.strength, c.text);
    EXPECT_EQ(entry.value, c.value) << c.text;
    ASSERT_EQ(entry.refusal.has_value(), c.cause.has_value()) << c.text;
    if (!entry.refusal) continue;
    EXPECT_EQ(entry.refusal->strength, c.strength);
    EXPECT_EQ(entry.refusal->cause, *c.cause) << c.text;
  }
  EXPECT_EQ(criteria::refusalText(*readStrength(StrengthName::yield, "250 MPa").refusal),
            "la resistencia de fluencia debe ser un solo n\u00FAmero, sin unidades ni espacios");
}

}  // namespace
}  // namespace tensor3d::strength_input
