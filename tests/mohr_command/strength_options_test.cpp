// The options that ask tensor3d-mohr for failure criteria, and the factors
// they give each pass of a data file.
#include "mohr_command/strength_options.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "criteria/criteria_texts.hpp"
#include "criteria/safety_factors.hpp"
#include "mohr_command/data_file_picture.hpp"
#include "tests/support/memory_streams.hpp"

namespace tensor3d::mohr {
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

std::string problemText(int kind) {
  return "t\n\n\n\n\n" + std::to_string(kind) + "\nu\nMPa\nt\n30 0 0\n0 -10 0\n0 0 5\n0\n" +
         (kind >= 3 ? "c\n200000 0.3\n" : "");
}

Picture pictureOf(int kind, const criteria::Strengths& strengths) {
  tensor3d::testing::TextBytes bytes(problemText(kind));
  return dataFilePicture(bytes, "datos.txt", "/datos.txt", strengths).problem.picture;
}

// Kinds 1 and 3 measure the data's stresses, kind 4 the converted ones, kind
// 2 none; the principal values are the picture's own, turned to double.
TEST(StrengthOptions, FactorsOfTheStressTensorOfEachKind) {
  const criteria::Strengths strengths{.yield = 100.0};
  for (const int kind : {1, 2, 3, 4}) {
    const Picture picture = pictureOf(kind, strengths);
    for (const Panel& panel : picture.panels) {
      const bool stress = panel.quantity == TensorQuantity::Stress;
      if (stress) {
        ASSERT_TRUE(panel.failure) << kind;
        const criteria::SafetyFactors expected = criteria::safetyFactors(
            criteria::PrincipalStresses{panel.principal[0], panel.principal[1], panel.principal[2]},
            strengths);
        EXPECT_EQ(panel.failure->factors.of(criteria::Criterion::tresca).value,
                  expected.of(criteria::Criterion::tresca).value);
      } else if (kind == 2) {
        ASSERT_TRUE(panel.failure);
        EXPECT_EQ(panel.failure->factors.of(criteria::Criterion::tresca).reason,
                  criteria::NoFactor::strainOnly);
      } else {
        EXPECT_FALSE(panel.failure) << kind;
      }
    }
  }
  for (const Panel& panel : pictureOf(3, {}).panels) EXPECT_FALSE(panel.failure);
}

}  // namespace
}  // namespace tensor3d::mohr
