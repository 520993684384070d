// Seeded random states: a factor belongs to the stress state, not to the axes
// it is written in, and loading proportionally by lambda divides every factor
// by lambda.
#include <gtest/gtest.h>

#include "criteria/safety_factors.hpp"
#include "numerics/symmetric_eigen3.hpp"
#include "tests/support/rotated_diagonal.hpp"

namespace tensor3d::criteria {
namespace {

constexpr int caseCount = 2000;

const Strengths material{.yield = 250.0,
                         .tension = 150.0,
                         .compression = 450.0,
                         .cohesion = 60.0,
                         .frictionDegrees = 28.0};

// The principal stresses of Q diag(stresses) Q^T, by the eigen-solver.
PrincipalStresses turnedPrincipal(const PrincipalStresses& stresses,
                                  testing::RandomMatrices& random) {
  const testing::RotatedDiagonal t =
      testing::rotatedDiagonal(random, stresses[0], stresses[1], stresses[2]);
  return numerics::principalValues(numerics::symmetricTensorOf(t.tensor));
}

TEST(FactorProperties, InvariantUnderRotationsAndInverseToScale) {
  testing::RandomMatrices random(20261213);
  for (int n = 0; n < caseCount; ++n) {
    const PrincipalStresses stresses{random.between(-200, 200), random.between(-200, 200),
                                     random.between(-200, 200)};
    const double lambda = std::pow(10.0, random.between(-3, 3));
    const SafetyFactors reference = safetyFactors(stresses, material);
    const SafetyFactors turned = safetyFactors(turnedPrincipal(stresses, random), material);
    const SafetyFactors scaled = safetyFactors(
        PrincipalStresses{lambda * stresses[0], lambda * stresses[1], lambda * stresses[2]},
        material);
    for (const Criterion criterion : allCriteria) {
      const SafetyFactor& expected = reference.of(criterion);
      ASSERT_TRUE(expected.value || expected.reason == NoFactor::neverReached) << n;
      if (!expected.value) continue;
      // The rotation and the eigen-solver each round at about 1e-16 of the
      // largest stress; a factor of a state far inside the envelope
      // is the ratio of a strength to small differences of such values.
      ASSERT_TRUE(turned.of(criterion).value) << n;
      EXPECT_NEAR(*turned.of(criterion).value, *expected.value, 1e-9 * *expected.value)
          << n << " criterion " << static_cast<int>(criterion);
      ASSERT_TRUE(scaled.of(criterion).value) << n;
      EXPECT_NEAR(*scaled.of(criterion).value * lambda, *expected.value, 1e-12 * *expected.value)
          << n << " criterion " << static_cast<int>(criterion);
    }
    EXPECT_EQ(turned.governing, reference.governing) << n;
  }
}

}  // namespace
}  // namespace tensor3d::criteria
