// The worked solution against textbook-style problems solved by hand, stress
// and strain, with distinct, two equal and three equal roots. The states are
// of the kinds a mechanics-of-materials textbook works (the book is named;
// its edition and problem numbers could not be confirmed, so none is cited):
// each case's answers are rounded as a book prints them, and the exact values
// beside them are worked out by hand in the comment of the case. The roots
// must also agree with the report's single-precision values to the digits
// the report prints.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "companion/worked_solution.hpp"
#include "tensor/tensor_quantity.hpp"
#include "tests/support/named_examples.hpp"
#include "tests/support/report_agreement.hpp"
#include "tests/support/reported_principal.hpp"

namespace tensor3d::companion {
namespace {

using namespace numerics;

using testing::Rows;

struct TextbookProblem {
  std::string name;  // the book, and what the case is
  TensorQuantity quantity;
  Rows rows;                          // as a data file gives them (tensor strains)
  std::array<double, 3> bookValues;   // the answers as printed (rounded), decreasing
  double bookHalfDigit;               // half a unit of the last digit printed
  std::array<double, 3> exactValues;  // by hand
  RootCase rootCase;
};

const TextbookProblem problems[] = {
    // Plane stress sx = 50, sy = -10, txy = 40 MPa: centre 20, radius
    // sqrt(30^2 + 40^2) = 50; smax = 70 MPa and smin = -30 MPa,
    // and sz = 0 is the third root.
    {"Beer, Johnston & DeWolf, Mechanics of Materials: plane stress, by hand",
     TensorQuantity::Stress,
     {{{50, 40, 0}, {40, -10, 0}, {0, 0, 0}}},
     {70, 0, -30},
     0.5,
     {70, 0, -30},
     RootCase::Distinct},
    // Plane strain ex = -350e-6, ey = 200e-6, gxy = 80e-6 (tensor 40e-6):
    // centre -75e-6, radius sqrt(275^2 + 40^2)e-6 = 277.894e-6; rounded as a book
    // prints them, e1 = 203e-6 and e2 = -353e-6, and ez = 0 is the third root.
    {"Hibbeler, Mechanics of Materials: plane strain, by hand",
     TensorQuantity::Strain,
     {{{-350e-6f, 40e-6f, 0}, {40e-6f, 200e-6f, 0}, {0, 0, 0}}},
     {203e-6, 0, -353e-6},
     0.5e-6,
     {-75e-6 + 277.8938646e-6, 0, -75e-6 - 277.8938646e-6},
     RootCase::Distinct},
    // A 500 mm rod of 16 mm diameter under 12 kN stretches 300 um and its
    // diameter shrinks 2.4 um: ex = 300 / 500e3 = 600e-6, ey = ez =
    // -2.4 / 16e3 = -150e-6. Two equal roots.
    {"Beer, Johnston & DeWolf, Mechanics of Materials: a stretched rod's strains, by hand",
     TensorQuantity::Strain,
     {{{600e-6f, 0, 0}, {0, -150e-6f, 0}, {0, 0, -150e-6f}}},
     {600e-6, -150e-6, -150e-6},
     0.05e-6,
     {600e-6, -150e-6, -150e-6},
     RootCase::EqualSmaller},
    // The same rod's stress: s = P / A = 12e3 N / (pi 8^2 mm^2) = 59.68 MPa
    // (59.7 MPa to three digits), the lateral stresses zero.
    {"Beer, Johnston & DeWolf, Mechanics of Materials: a stretched rod's stress, by hand",
     TensorQuantity::Stress,
     {{{59.683104f, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
     {59.7, 0, 0},
     0.05,
     {12e3 / (std::numbers::pi * 64.0), 0, 0},
     RootCase::EqualSmaller},
    // A steel sphere under the sea's 7.1 ksi: the three stresses -7100 psi.
    {"Beer, Johnston & DeWolf, Mechanics of Materials: a sphere under uniform pressure, by hand",
     TensorQuantity::Stress,
     {{{-7100, 0, 0}, {0, -7100, 0}, {0, 0, -7100}}},
     {-7100, -7100, -7100},
     0.5,
     {-7100, -7100, -7100},
     RootCase::AllEqual},
    // Its strains with E = 29e6 psi, nu = 0.30: e = -(1 - 2 nu) p / E =
    // -0.4 * 7100 / 29e6 = -97.93e-6 each (-97.9e-6 to three digits).
    {"Beer, Johnston & DeWolf, Mechanics of Materials: the sphere's strains, by hand",
     TensorQuantity::Strain,
     {{{-97.931034e-6f, 0, 0}, {0, -97.931034e-6f, 0}, {0, 0, -97.931034e-6f}}},
     {-97.9e-6, -97.9e-6, -97.9e-6},
     0.05e-6,
     {-2840.0 / 29e6, -2840.0 / 29e6, -2840.0 / 29e6},
     RootCase::AllEqual},
};

using testing::PrintTo;

class TextbookProblemTest : public ::testing::TestWithParam<TextbookProblem> {};

TEST_P(TextbookProblemTest, RootsAreThePrintedAnswersAndTheReportsAndTheChecksClose) {
  const TextbookProblem& p = GetParam();
  const ReportedPrincipal reported = testing::reportedPrincipal(p.rows);
  const WorkedSolution w = workedSolutionOf(testing::widened(p.rows), reported);
  EXPECT_EQ(w.roots.rootCase, p.rootCase);
  const double scale = std::fabs(p.exactValues[0]) + std::fabs(p.exactValues[2]);
  // The data were rounded to single precision when read.
  const double dataRounding = 1e-7 * scale;
  const bool strain = p.quantity == TensorQuantity::Strain;
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(w.roots.roots[k], p.bookValues[k], p.bookHalfDigit) << k;
    EXPECT_NEAR(w.roots.roots[k], p.exactValues[k], dataRounding) << k;
    EXPECT_TRUE(testing::agreesWithReport(strain, w.roots.roots[k],
                                          static_cast<float>(reported.values[k]), scale))
        << k;
    EXPECT_DOUBLE_EQ(w.rootsMinusReported[k], w.roots.roots[k] - reported.values[k]);
  }
  const double i1Scale = scale * scale * scale;
  EXPECT_NEAR(w.checks.sumMinusI1, 0.0, 1e-12 * scale);
  EXPECT_NEAR(w.checks.pairProductsMinusI2, 0.0, 1e-12 * scale * scale);
  EXPECT_NEAR(w.checks.productMinusI3, 0.0, 1e-12 * i1Scale);
  for (const double d : w.checks.orthogonality) EXPECT_NEAR(d, 0.0, 1e-12);
  for (int k = 0; k < 3; ++k) {
    const PrincipalDirection& n = w.directions[k];
    EXPECT_NEAR(length(n.direction), 1.0, 1e-12);
    EXPECT_GE(dot(n.direction, n.reported), 0.0);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(n.differenceFromReported[i], 0.0, 1e-6) << k;
  }
}

INSTANTIATE_TEST_SUITE_P(ByHand, TextbookProblemTest, ::testing::ValuesIn(problems));

// The principal planes of the two plane cases, by hand: tan 2 theta_p =
// 2 (40) / 60 = 4/3, theta_p = 26.57 degrees for smax, that is
// n1 = (2, 1, 0) / sqrt 5; theta_p = -4.14 degrees for e2 = -353e-6, from
// tan 2 theta_p = 80 / (-550).
TEST(TextbookDirections, AreThePrincipalPlanesSolvedByHand) {
  const Rows beer{{{50, 40, 0}, {40, -10, 0}, {0, 0, 0}}};
  const WorkedSolution b =
      workedSolutionOf(testing::widened(beer), testing::reportedPrincipal(beer));
  const double root5 = std::sqrt(5.0);
  const Vector3 n1 = b.directions[0].direction;
  EXPECT_NEAR(std::fabs(n1[0]), 2.0 / root5, 1e-12);
  EXPECT_NEAR(std::fabs(n1[1]), 1.0 / root5, 1e-12);
  EXPECT_NEAR(n1[0] * n1[1], 2.0 / 5.0, 1e-12);
  EXPECT_NEAR(std::fabs(b.directions[1].direction[2]), 1.0, 1e-12);

  const Rows hibbeler{{{-350e-6f, 40e-6f, 0}, {40e-6f, 200e-6f, 0}, {0, 0, 0}}};
  const WorkedSolution h =
      workedSolutionOf(testing::widened(hibbeler), testing::reportedPrincipal(hibbeler));
  const Vector3 n3 = h.directions[2].direction;
  const double thetaDegrees = std::atan(n3[1] / n3[0]) * 180.0 / std::numbers::pi;
  EXPECT_NEAR(thetaDegrees, -4.14, 0.005);
  EXPECT_NEAR(n3[2], 0.0, 1e-12);
}

}  // namespace
}  // namespace tensor3d::companion
