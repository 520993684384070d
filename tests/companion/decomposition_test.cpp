#include "companion/decomposition.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/rotated_diagonal.hpp"

namespace tensor3d::companion {
namespace {

using namespace numerics;

// Known states in axes that hide them: the Lode angle at its landmarks, the
// triaxiality of uniaxial tension (1/3), pure shear (0) and equal biaxial
// tension (2/3), J2 by its principal form, J3 as the product of the principal
// deviators, the octahedral shear sqrt(2 J2 / 3).
TEST(Decomposition, KnownStates) {
  struct Case {
    double s1, s2, s3;
    double lodeDegrees;
    double triaxiality;
  };
  const Case cases[] = {
      {100, 0, 0, 0, 1.0 / 3.0},
      {50, 0, -50, 30, 0},
      {100, 100, 0, 60, 2.0 / 3.0},
      // Nearly hydrostatic compression: s_vM = 1e-3.
      {-100, -100, -100 - 1e-3, 60, (-300.001 / 3.0) / 1e-3},
  };
  testing::RandomMatrices random(5);
  for (const Case& c : cases) {
    const Matrix3 t = testing::rotatedDiagonal(random, c.s1, c.s2, c.s3).tensor;
    const Decomposition d = decompositionOf(t, TensorQuantity::Stress);
    const double m = (c.s1 + c.s2 + c.s3) / 3.0;
    const double j2 = ((c.s1 - c.s2) * (c.s1 - c.s2) + (c.s2 - c.s3) * (c.s2 - c.s3) +
                       (c.s3 - c.s1) * (c.s3 - c.s1)) /
                      6.0;
    EXPECT_NEAR(d.mean, m, 1e-12);
    EXPECT_NEAR(d.j2, j2, 1e-9 * (1 + j2));
    EXPECT_NEAR(d.j3, (c.s1 - m) * (c.s2 - m) * (c.s3 - m), 1e-7);
    ASSERT_TRUE(d.lode.defined);
    EXPECT_NEAR(d.lode.thetaDegrees, c.lodeDegrees, 1e-3);
    ASSERT_TRUE(d.triaxialityDefined);
    EXPECT_NEAR(d.triaxiality, c.triaxiality, 1e-6 * std::fabs(c.triaxiality) + 1e-9);
    EXPECT_NEAR(d.octahedralShear, std::sqrt(2.0 * j2 / 3.0), 1e-9);
    EXPECT_NEAR(d.vonMises, std::sqrt(3.0 * j2), 1e-9);
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        EXPECT_NEAR(d.deviator[i][j], t[i][j] - (i == j ? m : 0.0), 1e-12);
      }
    }
  }
}

TEST(Decomposition, AMeanPartAloneHasNoLodeAngleNorTriaxiality) {
  const Matrix3 t{Vector3{-7, 0, 0}, Vector3{0, -7, 0}, Vector3{0, 0, -7}};
  const Decomposition d = decompositionOf(t, TensorQuantity::Stress);
  EXPECT_FALSE(d.lode.defined);
  EXPECT_FALSE(d.triaxialityDefined);
  EXPECT_EQ(d.j2, 0.0);
  EXPECT_EQ(d.mean, -7.0);
}

// Strains: the engineering octahedral shear strain, twice the tensor one; no
// triaxiality.
TEST(Decomposition, StrainsGiveTheEngineeringOctahedralShear) {
  const Matrix3 t{Vector3{600e-6, 0, 0}, Vector3{0, -150e-6, 0}, Vector3{0, 0, -150e-6}};
  const Decomposition d = decompositionOf(t, TensorQuantity::Strain);
  EXPECT_NEAR(d.octahedralShear, 2.0 * std::sqrt(2.0) / 3.0 * 750e-6, 1e-18);
  EXPECT_FALSE(d.triaxialityDefined);
  EXPECT_NEAR(d.lode.thetaDegrees, 0.0, 1e-6);
}

}  // namespace
}  // namespace tensor3d::companion
