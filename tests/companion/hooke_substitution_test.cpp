// Hooke's law substituted, against answers solved by hand and against the
// report's single-precision conversion of the same data.
#include "companion/hooke_substitution.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tensor/elastic_conversion.hpp"
#include "tests/support/reported_principal.hpp"

namespace tensor3d::companion {
namespace {

using namespace numerics;

using testing::Rows;

Matrix3 reportedConversion(const Rows& rows, TensorQuantity given, float modulus, float poisson) {
  ElasticConstants elastic{modulus, poisson};
  deriveModuli(elastic);
  const ConvertedTensor converted = convertTensor(testing::tensorOf(rows), given, elastic);
  Matrix3 m{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) m[i][j] = converted.tensor(i + 1, j + 1);
  }
  return m;
}

// Two states of the kind found in the axial-loading chapter of Beer,
// Johnston & DeWolf, Mechanics of Materials, solved here by hand (the
// edition and example numbers could not be confirmed, so none is cited):
// a rod (kind 4) with ex = 600e-6, ey = ez = -150e-6, E = 99.5 GPa,
// nu = 0.25 gives back sx = 59.7 MPa and no lateral stress; 2 G = lambda =
// 79 600 and 39 800 MPa. A sphere under -7100 psi each way (kind 3),
// E = 29e6 psi, nu = 0.30, gives -(1 - 2 nu) 7100 / 29e6 = -97.9e-6 each way.
TEST(HookeSubstitution, GivesTheHandSolvedAnswersAndTheReportsTensor) {
  struct Case {
    Rows rows;
    TensorQuantity given;
    float modulus, poisson;
    Vector3 handDiagonal;
    double halfDigit;
  };
  const Case cases[] = {
      {{{{600e-6f, 0, 0}, {0, -150e-6f, 0}, {0, 0, -150e-6f}}},
       TensorQuantity::Strain,
       99.5e3f,
       0.25f,
       {59.7, 0, 0},
       0.05},
      {{{{-7100, 0, 0}, {0, -7100, 0}, {0, 0, -7100}}},
       TensorQuantity::Stress,
       29e6f,
       0.30f,
       {-97.9e-6, -97.9e-6, -97.9e-6},
       0.05e-6},
      // Shear components too, against the report; nu = 0.3 as read, in
      // single precision.
      {{{{80, 30, -20}, {30, -40, 10}, {-20, 10, 60}}},
       TensorQuantity::Stress,
       200e3f,
       0.3f,
       {(80 - 0.3 * 20) / 200e3, (-40 - 0.3 * 140) / 200e3, (60 - 0.3 * 40) / 200e3},
       1e-10},
  };
  for (const Case& c : cases) {
    const Matrix3 reported = reportedConversion(c.rows, c.given, c.modulus, c.poisson);
    const HookeSubstitution h =
        hookeSubstitutionOf(testing::widened(c.rows), c.given, c.modulus, c.poisson, reported);
    ASSERT_TRUE(h.defined);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(h.result[i][i], c.handDiagonal[i], c.halfDigit) << i;
      for (int j = 0; j < 3; ++j) {
        const double size = std::fabs(reported[i][j]) + std::fabs(reported[0][0]);
        EXPECT_NEAR(h.differenceFromReported[i][j], 0.0, 1e-6 * size) << i << j;
        EXPECT_EQ(h.result[i][j], h.result[j][i]);
      }
    }
    EXPECT_NEAR(h.shearModulus, c.modulus / (2.0 * (1.0 + c.poisson)), 0.0);
  }
}

TEST(HookeSubstitution, ShowsEachTermOfTheSubstitution) {
  const Matrix3 e{Vector3{600e-6, 10e-6, 0}, Vector3{10e-6, -150e-6, 0}, Vector3{0, 0, -150e-6}};
  const HookeSubstitution h = hookeSubstitutionOf(e, TensorQuantity::Strain, 99.5e3, 0.25, {});
  EXPECT_NEAR(h.lameLambda, 39800, 1e-9);
  EXPECT_NEAR(h.volumeStrain, 300e-6, 1e-18);
  EXPECT_NEAR(h.lambdaTerm, 11.94, 1e-9);
  EXPECT_NEAR(h.shearTerms[0], 47.76, 1e-9);
  EXPECT_NEAR(h.result[0][1], 0.796, 1e-12);
  const Matrix3 s{Vector3{80, 30, -20}, Vector3{30, -40, 10}, Vector3{-20, 10, 60}};
  const HookeSubstitution k = hookeSubstitutionOf(s, TensorQuantity::Stress, 200e3, 0.3, {});
  EXPECT_DOUBLE_EQ(k.otherNormals[1], 140);
  EXPECT_DOUBLE_EQ(k.poissonTerms[1], 0.3 * 140);
}

// nu = 0.5 leaves lambda infinite: strains cannot be turned into stresses.
TEST(HookeSubstitution, IncompressibleStrainsHaveNoStresses) {
  const Matrix3 e{Vector3{1e-4, 0, 0}, Vector3{0, 0, 0}, Vector3{0, 0, 0}};
  EXPECT_FALSE(hookeSubstitutionOf(e, TensorQuantity::Strain, 200e3, 0.5, {}).defined);
  EXPECT_TRUE(hookeSubstitutionOf(e, TensorQuantity::Stress, 200e3, 0.5, {}).defined);
  EXPECT_FALSE(hookeSubstitutionOf(e, TensorQuantity::Stress, 0, 0.3, {}).defined);
}

}  // namespace
}  // namespace tensor3d::companion
