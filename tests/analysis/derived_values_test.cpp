#include "analysis/derived_values.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace tensor3d {
namespace {

const double sqrt2 = std::sqrt(2.0);
const double sqrt3 = std::sqrt(3.0);
const double sqrt6 = std::sqrt(6.0);

struct StressCase {
  const char* name;
  std::array<float, 3> principal;
  Invariants invariants;
  double vonMises;
  double octahedralNormal;
  double octahedralShear;
};

TEST(DerivedStresses, KnownStatesOfStress) {
  const StressCase cases[] = {
      // Uniaxial tension: von Mises equals the applied stress.
      {"uniaxial", {100, 0, 0}, {100, 0, 0}, 100, 100.0 / 3, 100 * sqrt2 / 3},
      {"uniaxial compression", {0, 0, -80}, {-80, 0, 0}, 80, -80.0 / 3, 80 * sqrt2 / 3},
      // Pure shear tau: principal values tau, 0, -tau.
      {"pure shear", {50, 0, -50}, {0, -2500, 0}, 50 * sqrt3, 0, 50 * sqrt6 / 3},
      // Hydrostatic pressure: no distortion at all.
      {"hydrostatic", {-20, -20, -20}, {-60, 1200, -8000}, 0, -20, 0},
      {"biaxial", {30, 30, 0}, {60, 900, 0}, 30, 20, 30 * sqrt2 / 3},
      {"general", {3, 2, 1}, {6, 11, 6}, sqrt3, 2, sqrt6 / 3},
  };
  for (const StressCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Invariants invariant = derivedValues(c.principal).invariants;
    EXPECT_DOUBLE_EQ(invariant.first, c.invariants.first);
    EXPECT_DOUBLE_EQ(invariant.second, c.invariants.second);
    EXPECT_DOUBLE_EQ(invariant.third, c.invariants.third);
    EXPECT_NEAR(derivedValues(c.principal).vonMises, c.vonMises, 1e-12 * (1 + c.vonMises));
    EXPECT_NEAR(derivedValues(c.principal).octahedralNormalStress, c.octahedralNormal, 1e-12);
    EXPECT_NEAR(derivedValues(c.principal).octahedralShearStress, c.octahedralShear,
                1e-12 * (1 + c.vonMises));
  }
}

TEST(DerivedStresses, OctahedralShearIsAFixedFractionOfVonMises) {
  // tau_oct = (sqrt 2 / 3) von Mises for every state.
  for (const std::array<float, 3> principal :
       {std::array<float, 3>{95.6872f, 53.3162f, -49.0034f}, {7, -1, -3}, {1e-30f, 0, -2e-30f}}) {
    EXPECT_NEAR(derivedValues(principal).octahedralShearStress,
                sqrt2 / 3 * derivedValues(principal).vonMises,
                1e-12 * derivedValues(principal).vonMises);
  }
}

TEST(DerivedStrains, KnownStatesOfStrain) {
  // Pure shear strain with tensor shear e: principal strains e, 0, -e, no
  // change of volume, engineering octahedral shear strain (2/3) sqrt 6 e.
  const std::array<float, 3> shear = {0.001f, 0, -0.001f};
  const double e = 0.001f;
  EXPECT_EQ(derivedValues(shear).volumetricStrain, 0);
  EXPECT_NEAR(derivedValues(shear).octahedralShearStrain, 2 * sqrt6 / 3 * e, 1e-15);
  // Uniform expansion: the volume grows by three times the linear strain,
  // with no distortion.
  const std::array<float, 3> expansion = {0.0005f, 0.0005f, 0.0005f};
  EXPECT_NEAR(derivedValues(expansion).volumetricStrain, 3 * static_cast<double>(0.0005f), 1e-18);
  EXPECT_EQ(derivedValues(expansion).octahedralShearStrain, 0);
  // The engineering strain is twice the tensor strain measured the same way.
  const std::array<float, 3> general = {0.0005326f, 0.0003157f, -0.0002483f};
  EXPECT_NEAR(derivedValues(general).octahedralShearStrain,
              2 * derivedValues(general).octahedralShearStress, 1e-18);
}

TEST(DerivedValues, StayFiniteAndNonzeroAcrossTheFloatRange) {
  constexpr float big = std::numeric_limits<float>::max();
  const std::array<float, 3> huge = {big, big / 2, -big};
  const Invariants invariant = derivedValues(huge).invariants;
  EXPECT_TRUE(std::isfinite(invariant.second));
  EXPECT_TRUE(std::isfinite(invariant.third));
  EXPECT_TRUE(std::isfinite(derivedValues(huge).vonMises));
  EXPECT_TRUE(std::isfinite(derivedValues(huge).octahedralShearStrain));
  const std::array<float, 3> tiny = {3e-30f, 0, -1e-30f};
  EXPECT_GT(derivedValues(tiny).vonMises, 0);
  EXPECT_LT(derivedValues(tiny).invariants.second, 0)
      << "a product of two tiny values stays nonzero";
  EXPECT_GT(derivedValues(tiny).octahedralShearStrain, 0);
}

}  // namespace
}  // namespace tensor3d
