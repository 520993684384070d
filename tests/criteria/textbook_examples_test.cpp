// Worked examples of machine-design textbooks. Each state is rebuilt here
// from the example's data (Mohr's circle for plane stress) and the factor is
// compared with the book's answer to the digits the book prints.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string_view>

#include "criteria/safety_factors.hpp"
#include "tests/support/named_examples.hpp"

namespace tensor3d::criteria {
namespace {

using testing::PrintTo;

// The principal stresses of a plane state sigma_x, sigma_y, tau_xy with the
// third principal stress zero.
PrincipalStresses planeState(double sx, double sy, double txy) {
  const double centre = 0.5 * (sx + sy);
  const double radius = std::hypot(0.5 * (sx - sy), txy);
  return {centre + radius, centre - radius, 0.0};  // in any order, as the factors take them
}

struct TextbookExample {
  std::string_view name;  // book, edition, example and part
  PrincipalStresses stresses;
  Strengths strengths;
  Criterion criterion;
  double bookFactor;   // as printed
  double printedStep;  // the book rounds to this step
};

// Budynas and Nisbett, Shigley's Mechanical Engineering Design, 10th ed.:
// Example 5-1, hot-rolled steel, Syt = Syc = 100 kpsi, distortion energy (DE)
// and maximum shear stress (MSS); Example 5-4, a 25 mm shaft of cast 195-T6
// aluminium torqued to 230 N m, Syt = 160 MPa, Syc = 170 MPa, Coulomb-Mohr.
const double shaftShear = 16.0 * 230.0 / (std::numbers::pi * 0.025 * 0.025 * 0.025) / 1e6;  // MPa
const Strengths steel{.yield = 100.0};
const Strengths aluminium{.tension = 160.0, .compression = 170.0};

const TextbookExample examples[] = {
    {"Shigley10_Ex5_1a_DE", planeState(70, 70, 0), steel, Criterion::vonMises, 1.43, 0.01},
    {"Shigley10_Ex5_1a_MSS", planeState(70, 70, 0), steel, Criterion::tresca, 1.43, 0.01},
    {"Shigley10_Ex5_1b_DE", planeState(60, 40, -15), steel, Criterion::vonMises, 1.70, 0.01},
    {"Shigley10_Ex5_1b_MSS", planeState(60, 40, -15), steel, Criterion::tresca, 1.47, 0.01},
    {"Shigley10_Ex5_1c_DE", planeState(0, 40, 45), steel, Criterion::vonMises, 1.14, 0.01},
    {"Shigley10_Ex5_1c_MSS", planeState(0, 40, 45), steel, Criterion::tresca, 1.02, 0.01},
    {"Shigley10_Ex5_1d_DE", planeState(-40, -60, 15), steel, Criterion::vonMises, 1.70, 0.01},
    {"Shigley10_Ex5_1d_MSS", planeState(-40, -60, 15), steel, Criterion::tresca, 1.47, 0.01},
    {"Shigley10_Ex5_4_CoulombMohr",
     {shaftShear, 0.0, -shaftShear},
     aluminium,
     Criterion::coulombMohr,
     1.10,
     0.01},
};

class Textbook : public ::testing::TestWithParam<TextbookExample> {};

TEST_P(Textbook, FactorAsPrinted) {
  const TextbookExample& example = GetParam();
  const SafetyFactor factor =
      safetyFactors(example.stresses, example.strengths).of(example.criterion);
  ASSERT_TRUE(factor.value);
  EXPECT_NEAR(*factor.value, example.bookFactor, 0.5 * example.printedStep);
}

INSTANTIATE_TEST_SUITE_P(Shigley, Textbook, ::testing::ValuesIn(examples),
                         [](const auto& example) { return std::string(example.param.name); });

// Example 5-1 (e): sigma1 = sigma2 = sigma3 = 30 kpsi; the book finds
// n infinite for both ductile criteria, which the library tells as no shear.
TEST(Textbook, Shigley10Ex5_1eHydrostaticHasNoDuctileFactor) {
  const SafetyFactors result = safetyFactors(PrincipalStresses{30, 30, 30}, steel);
  EXPECT_EQ(result.of(Criterion::vonMises).reason, NoFactor::noShear);
  EXPECT_EQ(result.of(Criterion::tresca).reason, NoFactor::noShear);
  EXPECT_FALSE(result.governing);
}

}  // namespace
}  // namespace tensor3d::criteria
