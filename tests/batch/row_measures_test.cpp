// The measures a row gets with --medidas, on states whose values are known
// by hand: the mean, the triaxiality (none without a deviator), the Lode
// angle (0 for uniaxial tension, 30 degrees for pure shear, 60 for uniaxial
// compression, none for a mean part alone) and the principal value largest
// in magnitude with its sign. And a rosette's readings, through the
// reduction and Hooke's law, against the plane-stress formulas of a free
// surface.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

#include "batch/rosette_rows.hpp"
#include "batch/row_analysis.hpp"

namespace tensor3d::batch {
namespace {

struct MeasureCase {
  const char* state;
  std::array<double, 6> components;
  double mean;
  std::optional<double> triaxiality;
  std::optional<double> lode;
  double largest;
};

TEST(RowMeasures, KnownStates) {
  const MeasureCase cases[] = {
      {"uniaxial tension", {300, 0, 0, 0, 0, 0}, 100, 1.0 / 3, 0, 300},
      {"uniaxial compression", {0, -300, 0, 0, 0, 0}, -100, -1.0 / 3, 60, -300},
      {"equibiaxial tension", {0, 200, 200, 0, 0, 0}, 400.0 / 3, 2.0 / 3, 60, 200},
      {"pure shear", {0, 0, 0, 0, 0, 80}, 0, 0, 30, 80},
      {"hydrostatic", {-50, -50, -50, 0, 0, 0}, -50, std::nullopt, std::nullopt, -50},
      // von Mises sqrt(100^2 + 100 * 250 + 250^2); the deviator 150, 50, -200
      // has J2 = 32500 and J3 = -1.5e6.
      {"compression larger than tension",
       {100, -250, 0, 0, 0, 0},
       -50,
       -50 / std::sqrt(97500.0),
       std::acos(1.5 * std::sqrt(3.0) * -1.5e6 / std::pow(32500.0, 1.5)) / 3 * 180 /
           std::numbers::pi,
       -250},
  };
  AnalysisSettings settings;
  settings.measures = true;
  for (const MeasureCase& c : cases) {
    const RowResult result = analyseRow(c.components, settings);
    EXPECT_NEAR(result.mean, c.mean, 1e-12) << c.state;
    EXPECT_EQ(result.largestAbsolute, c.largest) << c.state;
    ASSERT_EQ(result.triaxiality.has_value(), c.triaxiality.has_value()) << c.state;
    if (c.triaxiality) {
      EXPECT_NEAR(*result.triaxiality, *c.triaxiality, 1e-14) << c.state;
    }
    ASSERT_EQ(result.lodeDegrees.has_value(), c.lode.has_value()) << c.state;
    if (c.lode) {
      EXPECT_NEAR(*result.lodeDegrees, *c.lode, 1e-6) << c.state;
    }
  }
}

TEST(RowMeasures, StrainsHaveNoTriaxialityAndNothingIsComputedUnasked) {
  AnalysisSettings settings;
  settings.kind = TensorKind::strain;
  settings.measures = true;
  const RowResult strains = analyseRow({3e-4, 0, 0, 0, 0, 0}, settings);
  EXPECT_FALSE(strains.triaxiality);
  EXPECT_NEAR(strains.mean, 1e-4, 1e-18);
  EXPECT_EQ(strains.largestAbsolute, 3e-4);
  const RowResult plain = analyseRow({3e-4, 0, 0, 0, 0, 0}, AnalysisSettings{});
  EXPECT_FALSE(plain.lodeDegrees);
  EXPECT_EQ(plain.largestAbsolute, 0);
}

// Plane stress on a free surface: sxx = E (exx + nu eyy) / (1 - nu^2),
// syy = E (eyy + nu exx) / (1 - nu^2), sxy = E gamma / (2 (1 + nu)), szz = 0.
TEST(RosetteRows, AFreeSurfaceGivesPlaneStress) {
  const double e = 200000;
  const double nu = 0.3;
  struct ReadingCase {
    RosetteLayout layout;
    GaugeUnit unit;
    std::array<double, 3> readings;
    double exx, eyy, gamma;
  };
  const double root3 = std::sqrt(3.0);
  const ReadingCase cases[] = {
      {RosetteLayout::Rectangular, GaugeUnit::Microstrain, {800, 550, -200}, 8e-4, -2e-4, 5e-4},
      {RosetteLayout::Rectangular,
       GaugeUnit::MillimetrePerMetre,
       {0.8, 0.55, -0.2},
       8e-4,
       -2e-4,
       5e-4},
      // Gauges at 60 and 120 degrees: their sum is (exx + 3 eyy) / 2, their
      // difference gamma sqrt(3) / 2.
      {RosetteLayout::Delta, GaugeUnit::Strain, {6e-4, 3e-4, -3e-4}, 6e-4, -2e-4, 1.2e-3 / root3},
  };
  for (const ReadingCase& c : cases) {
    const RosetteSettings settings{c.layout, c.unit, true, e, nu};
    const std::array<double, 6> s = rosetteStresses(settings, c.readings);
    const double scale = e / (1 - nu * nu);
    EXPECT_NEAR(s[0], scale * (c.exx + nu * c.eyy), 1e-9);
    EXPECT_NEAR(s[1], scale * (c.eyy + nu * c.exx), 1e-9);
    EXPECT_NEAR(s[2], 0, 1e-9);
    EXPECT_NEAR(s[3], e * c.gamma / (2 * (1 + nu)), 1e-9);
    EXPECT_EQ(s[4], 0);
    EXPECT_EQ(s[5], 0);
  }
}

// Plane strain: szz = nu (sxx + syy), from ezz = 0.
TEST(RosetteRows, PlaneStrainHoldsTheNormalStress) {
  const RosetteSettings settings{RosetteLayout::Rectangular, GaugeUnit::Microstrain, false, 70000,
                                 0.25};
  const std::array<double, 6> s = rosetteStresses(settings, {500, 100, 300});
  EXPECT_NEAR(s[2], 0.25 * (s[0] + s[1]), 1e-9);
  EXPECT_NEAR(s[3], 70000 * (2 * 100e-6 - 500e-6 - 300e-6) / 2.5, 1e-9);
}

}  // namespace
}  // namespace tensor3d::batch
