#include "analysis/strain_rosette.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace tensor3d {
namespace {

// The gauge reading of a plane strain state along the angle `degrees` from
// x: the strain transformation that a rosette inverts.
double gaugeReading(double exx, double eyy, double gammaXy, double degrees) {
  const double angle = degrees * std::acos(-1.0) / 180.0;
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  return exx * c * c + eyy * s * s + gammaXy * s * c;
}

struct LayoutCase {
  RosetteLayout layout;
  std::array<double, 3> angles;
};

class RosetteLayouts : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(RosetteLayouts, RecoversThePlaneStrainsItsGaugesRead) {
  const auto [layout, angles] = GetParam();
  for (const auto& [exx, eyy, gammaXy] :
       {std::array{5e-4, -2e-4, 3e-4}, std::array{-1e-3, 4e-4, -6e-4},
        std::array{0.0, 0.0, 1e-3}}) {
    std::array<double, 3> readings{};
    for (int gauge = 0; gauge < 3; ++gauge)
      readings[gauge] = gaugeReading(exx, eyy, gammaXy, angles[gauge]);
    const RosetteStrains strains =
        rosetteStrains(layout, GaugeUnit::Strain, readings, std::nullopt);
    EXPECT_NEAR(strains.exx, exx, 1e-15);
    EXPECT_NEAR(strains.eyy, eyy, 1e-15);
    EXPECT_NEAR(strains.gammaXy, gammaXy, 1e-15);
    EXPECT_EQ(strains.exy, strains.gammaXy / 2.0);
    EXPECT_FALSE(strains.ezz.has_value());
  }
}

INSTANTIATE_TEST_SUITE_P(Rosette, RosetteLayouts,
                         ::testing::Values(LayoutCase{RosetteLayout::Rectangular, {0, 45, 90}},
                                           LayoutCase{RosetteLayout::Delta, {0, 60, 120}}));

// On a free surface the stress normal to it is zero: Hooke's law with the
// strain found must give no stress along z.
TEST(Rosette, FreeSurfaceNormalStrainLeavesNoNormalStress) {
  const double nu = 0.3;
  const RosetteStrains strains =
      rosetteStrains(RosetteLayout::Rectangular, GaugeUnit::Strain, {6e-4, 1e-4, -2e-4}, nu);
  ASSERT_TRUE(strains.ezz.has_value());
  const double lambdaOverTwoG = nu / (1.0 - 2.0 * nu);
  const double volume = strains.exx + strains.eyy + *strains.ezz;
  EXPECT_NEAR(*strains.ezz + lambdaOverTwoG * volume, 0.0, 1e-18);
}

TEST(Rosette, NoNormalStrainWithoutAPoissonRatioBelowOne) {
  for (const double nu : {1.0, 1.5, std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity()}) {
    EXPECT_FALSE(rosetteStrains(RosetteLayout::Delta, GaugeUnit::Strain, {1e-4, 2e-4, 3e-4}, nu)
                     .ezz.has_value())
        << nu;
  }
}

// The same gauges read in microstrain, in mm/m and as strains give the same
// strains: 800 microstrain is the strain 0.0008 itself, not 800.
TEST(Rosette, ReadingsInAnyUnitGiveTheSameStrains) {
  struct UnitCase {
    GaugeUnit unit;
    std::array<double, 3> readings;
  };
  const std::array<UnitCase, 3> units{{{GaugeUnit::Microstrain, {800.0, 550.0, -200.0}},
                                       {GaugeUnit::MillimetrePerMetre, {0.8, 0.55, -0.2}},
                                       {GaugeUnit::Strain, {8e-4, 5.5e-4, -2e-4}}}};
  for (const auto& [unit, readings] : units) {
    const RosetteStrains strains = rosetteStrains(RosetteLayout::Rectangular, unit, readings, 0.3);
    EXPECT_EQ(strains.exx, 0.0008) << static_cast<int>(unit);
    EXPECT_EQ(strains.eyy, -0.0002) << static_cast<int>(unit);
    EXPECT_NEAR(strains.gammaXy, 2 * 5.5e-4 - 8e-4 + 2e-4, 1e-18) << static_cast<int>(unit);
    ASSERT_TRUE(strains.ezz.has_value());
    EXPECT_NEAR(*strains.ezz, -0.3 * 6e-4 / 0.7, 1e-18) << static_cast<int>(unit);
  }
}

}  // namespace
}  // namespace tensor3d
