#include "companion/trigonometric_roots.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "numerics/invariants.hpp"
#include "numerics/symmetric_eigen3.hpp"
#include "tests/support/rotated_diagonal.hpp"

namespace tensor3d::companion {
namespace {

using namespace numerics;

Matrix3 diagonal(double a, double b, double c) {
  return {Vector3{a, 0, 0}, Vector3{0, b, 0}, Vector3{0, 0, c}};
}

// The method's numbers beside the eigen-solver's values, as the worked
// solution forms them.
TrigonometricRoots rootsOf(const Matrix3& t) {
  const std::array<double, 3> values =
      allFinite(t) ? principalValues(symmetricTensorOf(t)) : std::array<double, 3>{};
  return trigonometricRootsOf(t, values);
}

Matrix3 hiddenDiagonal(testing::RandomMatrices& random, double a, double b, double c) {
  return testing::rotatedDiagonal(random, a, b, c).tensor;
}

TEST(TrigonometricRoots, IntermediateValuesRebuildTheCharacteristicEquation) {
  // The README's example: I1 = 100, I2 = -2200, I3 = -250000.
  const Matrix3 t{Vector3{80, 30, -20}, Vector3{30, -40, 10}, Vector3{-20, 10, 60}};
  const Invariants inv = invariantsOf(t);
  EXPECT_DOUBLE_EQ(inv.i1, 100);
  EXPECT_DOUBLE_EQ(inv.i2, -2200);
  EXPECT_DOUBLE_EQ(inv.i3, -250000);
  const TrigonometricRoots r = rootsOf(t);
  EXPECT_NEAR(r.p, inv.i2 - inv.i1 * inv.i1 / 3.0, 1e-9);
  EXPECT_NEAR(r.q, -2.0 * std::pow(inv.i1, 3) / 27.0 + inv.i1 * inv.i2 / 3.0 - inv.i3, 1e-7);
  EXPECT_DOUBLE_EQ(r.mean, inv.i1 / 3.0);
  EXPECT_NEAR(r.amplitude, 2.0 * std::sqrt(-r.p / 3.0), 1e-12);
  EXPECT_NEAR(r.angle.cosine3Theta, -(r.q / 2.0) / (r.a * std::sqrt(r.a)), 1e-14);
  EXPECT_NEAR(std::cos(3.0 * r.angle.thetaRadians), r.angle.cosine3Theta, 1e-14);
  for (int k = 0; k < 3; ++k) {
    const double s = r.roots[k];
    EXPECT_NEAR(s * s * s - inv.i1 * s * s + inv.i2 * s - inv.i3, 0.0, 1e-8) << k;
    // The method's own root is the solver's to a few roundings.
    EXPECT_NEAR(r.mean + r.amplitude * r.cosines[k], r.roots[k], 1e-13 * 80);
  }
  EXPECT_EQ(r.rootCase, RootCase::Distinct);
}

// Repeated roots in axes that hide them: each case names the pair that
// coincides, nothing is divided by zero or left undefined but theta of a
// mean part alone, and the roots keep every digit the method would lose.
TEST(TrigonometricRoots, RepeatedRootsAreNamedAndFinite) {
  struct Case {
    double a, b, c;
    RootCase expected;
  };
  const Case cases[] = {
      {5, -1, -1, RootCase::EqualSmaller},
      {3, 3, -7, RootCase::EqualLarger},
      {-4, -4, -4, RootCase::AllEqual},
      {0, 0, 0, RootCase::AllEqual},
      // Pairs parted by no more than the rounding of the rotated components.
      {1e6 + 1e-4, 1e6, 1e6, RootCase::EqualSmaller},
      {1e3 + 1, 1e3, 1e3 - 1, RootCase::Distinct},
      {10, 10.001, -20, RootCase::NearlyEqualLarger},
      {10, -20, -20.001, RootCase::NearlyEqualSmaller},
      {10, 0, -20, RootCase::Distinct},
  };
  testing::RandomMatrices random(25);
  for (const Case& c : cases) {
    for (int trial = 0; trial < 20; ++trial) {
      const TrigonometricRoots r = rootsOf(hiddenDiagonal(random, c.a, c.b, c.c));
      EXPECT_EQ(r.rootCase, c.expected) << c.a << ' ' << c.b << ' ' << c.c;
      const double scale = std::fabs(c.a) + std::fabs(c.c);
      const double tolerance = 1e-14 * scale;
      EXPECT_NEAR(r.roots[0], std::max({c.a, c.b, c.c}), tolerance);
      EXPECT_NEAR(r.roots[2], std::min({c.a, c.b, c.c}), tolerance);
      for (const double s : r.roots) EXPECT_TRUE(std::isfinite(s));
      EXPECT_EQ(r.angle.defined, c.expected != RootCase::AllEqual);
      if (r.angle.defined) {
        EXPECT_LE(std::fabs(r.angle.cosine3Theta), 1.0);
      }
    }
  }
}

TEST(TrigonometricRoots, ACosineBeyondOneByRoundingIsClampedAndSaidSo) {
  testing::RandomMatrices random(7);
  bool seen = false;
  for (int trial = 0; trial < 200 && !seen; ++trial) {
    const TrigonometricRoots r = rootsOf(hiddenDiagonal(random, 2, -1, -1));
    if (r.angle.clamped) {
      seen = true;
      EXPECT_GT(std::fabs(r.angle.cosine3ThetaAsComputed), 1.0);
      EXPECT_EQ(r.angle.cosine3Theta, 1.0);
      EXPECT_EQ(r.angle.thetaDegrees, 0.0);
    }
  }
  EXPECT_TRUE(seen) << "no rotation put cos 3 theta beyond 1";
}

TEST(TrigonometricRoots, AValueThatIsNotFiniteGivesNoRoots) {
  Matrix3 t = diagonal(1, 2, 3);
  t[0][2] = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(rootsOf(t).rootCase, RootCase::NotFinite);
  t[0][2] = std::numeric_limits<double>::infinity();
  EXPECT_EQ(rootsOf(t).rootCase, RootCase::NotFinite);
}

}  // namespace
}  // namespace tensor3d::companion
