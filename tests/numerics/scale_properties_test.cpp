// Seeded tensors of known principal values and directions, Q diag(s) Q^T for
// random rotations Q, at every magnitude from 1e-300 to 1e300, with
// distinct, double and triple values: the eigen-solver's values to 1e-14 of
// the spectral radius, its directions orthonormal and principal, the
// equivalent values finite and exact to the same accuracy, and a factor for
// each criterion whose equivalent is positive. Then tensors near the top of
// the double range, whose products would overflow unless scaled.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "criteria/safety_factors.hpp"
#include "numerics/deviatoric_part.hpp"
#include "numerics/equivalent_values.hpp"
#include "numerics/invariants.hpp"
#include "numerics/lode_angle.hpp"
#include "numerics/rotation.hpp"
#include "numerics/symmetric_eigen3.hpp"
#include "tests/support/named_examples.hpp"
#include "tests/support/rotated_diagonal.hpp"

namespace tensor3d::numerics {
namespace {

using testing::PrintTo;

constexpr double valueTolerance = 1e-14;  // of the spectral radius
constexpr int rotationsPerCase = 200;

// Principal values in units of the case's scale, decreasing.
struct Spectrum {
  std::string name;
  std::array<double, 3> values;
};

const Spectrum spectra[] = {
    {"distinct", {1.0, 0.3, -0.7}},
    {"uniaxial", {1.0, 0.0, 0.0}},
    {"pure shear", {1.0, 0.0, -1.0}},
    {"double larger", {0.8, 0.8, -1.0}},
    {"double smaller", {1.0, -0.25, -0.25}},
    {"triple", {-0.6, -0.6, -0.6}},
    {"nearly double", {1.0, 1.0 - 1e-9, -0.5}},
    {"mean far above the deviator", {1.0, 1.0 - 1e-6, 1.0 - 3e-6}},
};

const double scales[] = {1e-300, 1e-200, 1e-100, 1e-10, 1.0, 1e10, 1e100, 1e200, 1e300};

struct ScaleCase {
  std::string name;
  Spectrum spectrum;
  double scale;
};

std::vector<ScaleCase> scaleCases() {
  std::vector<ScaleCase> cases;
  for (const Spectrum& s : spectra) {
    for (const double scale : scales) {
      cases.push_back(
          {s.name + " at 1e" + std::to_string(std::lround(std::log10(scale))), s, scale});
    }
  }
  return cases;
}

class KnownSpectrum : public ::testing::TestWithParam<ScaleCase> {};

double largestOf(const std::array<double, 3>& v) {
  return std::max({std::fabs(v[0]), std::fabs(v[1]), std::fabs(v[2])});
}

TEST_P(KnownSpectrum, ValuesDirectionsAndEquivalents) {
  const ScaleCase& c = GetParam();
  std::array<double, 3> exact{};
  for (int k = 0; k < 3; ++k) exact[k] = c.spectrum.values[k] * c.scale;
  const double radius = largestOf(exact);
  // The equivalents of the exact values, formed at unit scale and scaled.
  const EquivalentValues unit = equivalentValues(c.spectrum.values);
  const criteria::Strengths material{.yield = c.scale};
  testing::RandomMatrices random(20261213);
  for (int n = 0; n < rotationsPerCase; ++n) {
    const testing::RotatedDiagonal t =
        testing::rotatedDiagonal(random, exact[0], exact[1], exact[2]);
    const PrincipalAxes axes = principalAxes(symmetricTensorOf(t.tensor));
    ASSERT_EQ(principalValues(symmetricTensorOf(t.tensor)), axes.values) << n;
    for (int k = 0; k < 3; ++k) {
      ASSERT_NEAR(axes.values[k], exact[k], valueTolerance * radius) << n << " value " << k;
      // Principal: T n = s n, to the rounding of T.
      Vector3 residual{};
      for (int i = 0; i < 3; ++i) {
        residual[i] = dot(t.tensor[i], axes.directions[k]) - axes.values[k] * axes.directions[k][i];
      }
      ASSERT_LE(largestOf(residual), valueTolerance * radius) << n << " direction " << k;
      for (int j = 0; j < 3; ++j) {
        ASSERT_NEAR(dot(axes.directions[k], axes.directions[j]), k == j ? 1.0 : 0.0, 1e-14) << n;
      }
    }
    const EquivalentValues e = equivalentValues(axes.values);
    const double tolerance = 4 * valueTolerance * radius;
    ASSERT_NEAR(e.vonMises, unit.vonMises * c.scale, tolerance) << n;
    ASSERT_NEAR(e.tresca, unit.tresca * c.scale, tolerance) << n;
    ASSERT_NEAR(e.extremeShear, unit.extremeShear * c.scale, tolerance) << n;
    ASSERT_NEAR(e.octahedralShear, unit.octahedralShear * c.scale, tolerance) << n;
    ASSERT_NEAR(e.mean, unit.mean * c.scale, tolerance) << n;
    // The same through the tensor's deviator.
    const DeviatoricPart part = deviatoricPartOf(t.tensor);
    ASSERT_NEAR(part.rootJ2 * std::sqrt(3.0), unit.vonMises * c.scale, tolerance) << n;
    ASSERT_TRUE(std::isfinite(part.shapeRatio)) << n;
    const Invariants invariants = invariantsOf(t.tensor);
    ASSERT_NEAR(invariants.i1, 3 * unit.mean * c.scale, 3 * tolerance) << n;
    // A factor wherever the measure is positive, and none where it is zero.
    const criteria::SafetyFactors factors = criteria::safetyFactors(axes.values, material);
    for (const auto& [criterion, measure] : {std::pair{criteria::Criterion::vonMises, e.vonMises},
                                             std::pair{criteria::Criterion::tresca, e.tresca}}) {
      const criteria::SafetyFactor& factor = factors.of(criterion);
      ASSERT_EQ(factor.value.has_value(), measure > 0) << n;
      // Below the normal range a measure keeps fewer digits.
      if (factor.value && measure >= std::numeric_limits<double>::min()) {
        ASSERT_TRUE(std::isfinite(*factor.value)) << n;
        ASSERT_NEAR(*factor.value * measure, c.scale, 1e-13 * c.scale) << n;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryScale, KnownSpectrum, ::testing::ValuesIn(scaleCases()));

// A tensor turned into axes where every component is large: the components
// are the exact spectrum's, so the turned one has the same invariants.
TEST(Rotation, KeepsTheSpectrumAtEveryScale) {
  testing::RandomMatrices random(7);
  for (const double scale : scales) {
    const testing::RotatedDiagonal t =
        testing::rotatedDiagonal(random, 1.5 * scale, -0.5 * scale, 0.25 * scale);
    const Matrix3 back = rotated(t.tensor, transposed(t.q));
    EXPECT_NEAR(back[0][0], 1.5 * scale, 1e-14 * scale);
    EXPECT_NEAR(back[1][1], -0.5 * scale, 1e-14 * scale);
    EXPECT_NEAR(back[2][2], 0.25 * scale, 1e-14 * scale);
    EXPECT_NEAR(back[0][1], 0.0, 1e-14 * scale);
  }
}

// Near the top of the double range: in the order xx, yy, zz, xy, yz, xz.
struct TopOfRange {
  std::string name;
  SymmetricTensor tensor;
  std::array<double, 3> values;  // exact, rounded
  double extremeShear;
  double octahedralShear;
};

const double phi = (1 + std::sqrt(5.0)) / 2;

const TopOfRange topCases[] = {
    // Plane: centre 0.5e308, radius sqrt(1.25) e308.
    {"plane",
     {1e308, 0, 0, 1e308, 0, 0},
     {phi * 1e308, 0, -1e308 / phi},
     std::sqrt(1.25) * 1e308,
     std::sqrt(8.0) / 3 * 1e308},
    {"uniaxial", {1.7e308, 0, 0, 0, 0, 0}, {1.7e308, 0, 0}, 0.85e308, std::sqrt(2.0) / 3 * 1.7e308},
    {"pure shear",
     {0, 0, 0, 1.5e308, 0, 0},
     {1.5e308, 0, -1.5e308},
     1.5e308,
     std::sqrt(6.0) / 3 * 1.5e308},
    {"hydrostatic", {-1.7e308, -1.7e308, -1.7e308, 0, 0, 0}, {-1.7e308, -1.7e308, -1.7e308}, 0, 0},
};

class NearTheTop : public ::testing::TestWithParam<TopOfRange> {};

TEST_P(NearTheTop, FiniteMeasuresStayFinite) {
  const TopOfRange& c = GetParam();
  const PrincipalAxes axes = principalAxes(c.tensor);
  for (int k = 0; k < 3; ++k) {
    ASSERT_TRUE(std::isfinite(axes.values[k])) << k;
    EXPECT_NEAR(axes.values[k], c.values[k], 1e-14 * 1.7e308) << k;
  }
  const EquivalentValues e = equivalentValues(axes.values);
  EXPECT_NEAR(e.extremeShear, c.extremeShear, 1e-14 * c.extremeShear);
  EXPECT_NEAR(e.octahedralShear, c.octahedralShear, 1e-14 * c.octahedralShear);
  EXPECT_TRUE(std::isfinite(e.mean));
  const criteria::SafetyFactors factors =
      criteria::safetyFactors(axes.values, criteria::Strengths{.yield = 1e308});
  for (const auto criterion : {criteria::Criterion::vonMises, criteria::Criterion::tresca}) {
    const criteria::SafetyFactor& factor = factors.of(criterion);
    ASSERT_EQ(factor.value.has_value(), c.extremeShear > 0);
    if (factor.value) {
      EXPECT_TRUE(std::isfinite(*factor.value));
      EXPECT_GT(*factor.value, 0);
    }
  }
  if (c.extremeShear > 0) {
    EXPECT_NEAR(*factors.of(criteria::Criterion::tresca).value, 0.5e308 / c.extremeShear, 1e-14);
    EXPECT_NEAR(*factors.of(criteria::Criterion::vonMises).value,
                std::sqrt(2.0) / 3 * 1e308 / c.octahedralShear, 1e-14);
  }
}

INSTANTIATE_TEST_SUITE_P(Double, NearTheTop, ::testing::ValuesIn(topCases));

// A tensor of order 1e-200: every measure is positive and every factor of a
// shear criterion exists, von Mises' within Tresca's bounds of it.
TEST(TinyTensors, ShearCriteriaAgree) {
  const PrincipalAxes axes = principalAxes({3e-200, -1e-200, 2e-200, 1e-200, 0, 0.5e-200});
  const criteria::SafetyFactors factors =
      criteria::safetyFactors(axes.values, criteria::Strengths{.yield = 250});
  const auto vonMises = factors.of(criteria::Criterion::vonMises).value;
  const auto tresca = factors.of(criteria::Criterion::tresca).value;
  ASSERT_TRUE(vonMises);
  ASSERT_TRUE(tresca);
  // sigma1 - sigma3 <= sigma_vM * 2 / sqrt(3) and sigma_vM <= sigma1 - sigma3.
  EXPECT_LE(*tresca, *vonMises * (1 + 1e-15));
  EXPECT_GE(*tresca * 2 / std::sqrt(3.0), *vonMises * (1 - 1e-15));
  const LodeAngle lode = lodeAngleOf(deviatoricPartOf(
      {Vector3{3e-200, 1e-200, 0.5e-200}, Vector3{0, -1e-200, 0}, Vector3{0, 0, 2e-200}}));
  EXPECT_TRUE(lode.defined);
}

}  // namespace
}  // namespace tensor3d::numerics
