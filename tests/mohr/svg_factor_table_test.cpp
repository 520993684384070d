// The failure criteria in the picture: the envelopes over a stress panel, the
// factors beside it, and nothing of them without strengths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "criteria/criteria_texts.hpp"
#include "criteria/safety_factors.hpp"
#include "mohr/svg_picture.hpp"
#include "tests/mohr/sample_panels.hpp"
#include "tests/mohr/svg_scan.hpp"

namespace tensor3d::mohr {
namespace {

using testing::elementsOfClass;
using testing::pictureOf;
using testing::stressPanelOf;
using testing::textsOfClass;

Panel withStrengths(Panel panel, const criteria::Strengths& strengths,
                    const criteria::SafetyFactors& factors) {
  panel.failure = FailureCriteria{strengths, groupedCriteria(factors)};
  return panel;
}

TEST(MohrSvgFactorTable, ListsTheCriteriaGivenWithTheGoverningOne) {
  const criteria::Strengths strengths{.yield = 200.0, .tension = 50.0};
  const Panel panel = stressPanelOf({100, 0, -100});
  const std::string svg = pictureOf({withStrengths(
      panel, strengths,
      criteria::safetyFactors(criteria::PrincipalStresses{100, 0, -100}, strengths))});
  // Rankine has tension and compression but only the tension strength.
  EXPECT_EQ(textsOfClass(svg, "factor-name"),
            (std::vector<std::string>{"von Mises", "Tresca", "Esfuerzo normal m\u00E1ximo"}));
  EXPECT_EQ(textsOfClass(svg, "factor-value"), (std::vector<std::string>{"1.1547", "1", "\u2014"}));
  // The reason, wrapped under the dash, after the three meanings of the
  // derived values.
  const std::vector<std::string> footnotes = textsOfClass(svg, "footnote");
  ASSERT_GT(footnotes.size(), 4u);
  std::string reason = footnotes[3];
  for (std::size_t i = 4; i < footnotes.size(); ++i) reason += ' ' + footnotes[i];
  EXPECT_EQ(reason, criteria::noFactorText(criteria::NoFactor::missingCompressionStrength));
  EXPECT_EQ(textsOfClass(svg, "governing"), (std::vector<std::string>{"Rige: Tresca"}));
  EXPECT_EQ(elementsOfClass(svg, "tresca").size(), 2u);  // the plot's lines and the swatch
  EXPECT_EQ(elementsOfClass(svg, "tension-cut-off").size(), 2u);
}

// A steel's and a cast iron's strengths at once: each group of materials has
// its own governing criterion, named after the group, the first of each
// group's equal factors.
TEST(MohrSvgFactorTable, SeveralGroupsGovernEachUnderItsName) {
  const criteria::Strengths strengths{.yield = 250.0,
                                      .tension = 150.0,
                                      .compression = 450.0,
                                      .cohesion = 60.0,
                                      .frictionDegrees = 28.0};
  const criteria::PrincipalStresses stresses{95.6872, 53.3162, -49.0034};
  const criteria::SafetyFactors factors = criteria::safetyFactors(stresses, strengths);
  const std::string svg = pictureOf(
      {withStrengths(stressPanelOf({95.6872f, 53.3162f, -49.0034f}), strengths, factors)});
  EXPECT_EQ(textsOfClass(svg, "governing-heading"),
            (std::vector<std::string>{"Rige, por material:"}));
  // The smallest factor overall is the soil's; the steel's and the cast
  // iron's still govern for those materials.
  EXPECT_EQ(factors.governing, criteria::Criterion::mohrCoulomb);
  EXPECT_EQ(textsOfClass(svg, "governing"),
            (std::vector<std::string>{"d\u00FActiles: Tresca", "fr\u00E1giles: Coulomb\u2013Mohr",
                                      "suelos y rocas: Mohr\u2013Coulomb"}));
}

TEST(MohrSvgFactorTable, TheEnvelopesAreSymmetricAndClippedToThePlot) {
  const criteria::Strengths strengths{.yield = 150.0};
  const std::string svg = pictureOf({withStrengths(
      stressPanelOf({100, 0, -100}), strengths,
      criteria::safetyFactors(criteria::PrincipalStresses{100, 0, -100}, strengths))});
  const std::string path = elementsOfClass(svg, "envelope tresca").front();
  // "M x1 y1 L x2 y2 M x3 y3 L x4 y4": the mirror image about the axis.
  const std::string d = testing::attributeText(path, "d");
  std::vector<double> numbers;
  for (std::size_t at = 0; at < d.size();) {
    const std::size_t start = d.find_first_of("-0123456789", at);
    if (start == std::string::npos) break;
    const std::size_t end = d.find_first_not_of("-0123456789.", start);
    numbers.push_back(std::stod(d.substr(start, end - start)));
    at = end;
  }
  ASSERT_EQ(numbers.size(), 8u);
  const double axisY =
      testing::attributeNumber(testing::elementsOfClass(svg, "mohr-circle").front(), "cy");
  EXPECT_NEAR(numbers[1] + numbers[5], 2 * axisY, 0.02);
  EXPECT_NE(svg.find("<g clip-path=\"url(#envelopes-1)\">"), std::string::npos);
  EXPECT_NE(svg.find("<clipPath id=\"envelopes-1\">"), std::string::npos);
}

TEST(MohrSvgFactorTable, AStrainPanelTellsWhyButDrawsNoEnvelope) {
  const criteria::Strengths strengths{.yield = 150.0};
  const std::string svg = pictureOf({withStrengths(testing::exampleStrainPanel(), strengths,
                                                   criteria::strainOnlyFactors(strengths))});
  EXPECT_EQ(textsOfClass(svg, "factor-value"), (std::vector<std::string>{"\u2014", "\u2014"}));
  EXPECT_TRUE(elementsOfClass(svg, "envelope").empty());
  EXPECT_TRUE(textsOfClass(svg, "governing").empty());
}

TEST(MohrSvgFactorTable, NoStrengthsNoTrace) {
  const std::string svg = pictureOf({stressPanelOf({100, 0, -100})});
  EXPECT_EQ(svg.find("envelope"), std::string::npos);
  EXPECT_EQ(svg.find("Factores"), std::string::npos);
}

}  // namespace
}  // namespace tensor3d::mohr
