// The steps for a plane and the planes of largest shear, on states worked by
// hand.
#include "companion/plane_steps.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "companion/worked_solution.hpp"

namespace tensor3d::companion {
namespace {

using numerics::Matrix3;
using numerics::Vector3;

const Matrix3 shaft{Vector3{80, 30, -20}, Vector3{30, -40, 10}, Vector3{-20, 10, 60}};

// t = T n, sigma_n and tau_n as a student finds them: for the shaft's
// tensor and n = (1, 1, 1) / sqrt(3), t = (90, 0, 50) / sqrt(3),
// sigma_n = 140 / 3, |t|^2 = 10600 / 3, tau_n = sqrt(12200) / 3.
TEST(PlaneSteps, WorkedByHand) {
  struct Case {
    Matrix3 tensor;
    std::array<float, 3> components;
    Vector3 traction;
    double normal;
    double shear;
  };
  const double r3 = std::sqrt(3.0);
  const double r2 = std::sqrt(2.0);
  const Matrix3 uniaxial{Vector3{100, 0, 0}, Vector3{0, 0, 0}, Vector3{0, 0, 0}};
  const Matrix3 principal{Vector3{5, 0, 0}, Vector3{0, 3, 0}, Vector3{0, 0, 1}};
  const Case cases[] = {
      {shaft, {1, 1, 1}, {90 / r3, 0, 50 / r3}, 140.0 / 3.0, std::sqrt(12200.0) / 3.0},
      // Any length: the components are normalised first.
      {shaft, {-2, -2, -2}, {-90 / r3, 0, -50 / r3}, 140.0 / 3.0, std::sqrt(12200.0) / 3.0},
      // Uniaxial tension on the plane at 45 degrees: half the stress each.
      {uniaxial, {1, 1, 0}, {100 / r2, 0, 0}, 50, 50},
      // A principal direction: no shear, never the root of a negative rounding.
      {principal, {0, 0, 2}, {0, 0, 1}, 1, 0},
  };
  for (const Case& c : cases) {
    const PlaneSteps steps = planeStepsOf(c.tensor, c.components);
    ASSERT_TRUE(steps.defined);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(steps.traction[i], c.traction[i], 1e-12);
    EXPECT_NEAR(steps.normalValue, c.normal, 1e-12);
    EXPECT_NEAR(steps.shearValue, c.shear, 1e-12);
    EXPECT_GE(steps.shearValue, 0.0);
  }
}

TEST(PlaneSteps, NoPlaneWithoutALength) {
  EXPECT_FALSE(planeStepsOf(shaft, {0, 0, 0}).defined);
  EXPECT_FALSE(planeStepsOf(shaft, {std::numeric_limits<float>::infinity(), 0, 0}).defined);
  EXPECT_FALSE(planeStepsOf(shaft, {std::numeric_limits<float>::quiet_NaN(), 1, 0}).defined);
}

// Pure shear tau in the x-y plane: s = tau, 0, -tau with n1 = (1, 1, 0) / sqrt(2)
// and n3 = (1, -1, 0) / sqrt(2); the planes of largest shear are the faces x
// and y, with shear tau and no normal stress. Uniaxial tension 100 with a
// pressure 50 across it: shear 75 and normal 25 at 45 degrees between x and z.
TEST(LargestShear, WorkedByHand) {
  struct Case {
    Matrix3 tensor;
    Vector3 first;
    Vector3 second;
    double shear;
    double normal;
  };
  const double h = std::sqrt(0.5);
  const Case cases[] = {
      {{Vector3{0, 40, 0}, Vector3{40, 0, 0}, Vector3{0, 0, 0}}, {1, 0, 0}, {0, 1, 0}, 40, 0},
      {{Vector3{100, 0, 0}, Vector3{0, 0, 0}, Vector3{0, 0, -50}}, {h, 0, h}, {h, 0, -h}, 75, 25},
  };
  for (const Case& c : cases) {
    ReportedPrincipal reported;
    const WorkedSolution w = workedSolutionOf(c.tensor, reported);
    const LargestShear& s = w.largestShear;
    EXPECT_NEAR(s.shear, c.shear, 1e-12);
    EXPECT_NEAR(s.normal, c.normal, 1e-12);
    // Each normal up to its sense, and the plane's own steps agree.
    // The senses of n1 and n3 decide which of the two comes first.
    const bool swapped = std::fabs(numerics::dot(s.normals[0], c.first)) < 0.5;
    const std::array<Vector3, 2> expected{swapped ? c.second : c.first,
                                          swapped ? c.first : c.second};
    for (int k = 0; k < 2; ++k) {
      const Vector3& normal = s.normals[k];
      EXPECT_NEAR(std::fabs(numerics::dot(normal, expected[k])), 1.0, 1e-12);
      const PlaneSteps steps =
          planeStepsOf(c.tensor, {static_cast<float>(normal[0]), static_cast<float>(normal[1]),
                                  static_cast<float>(normal[2])});
      EXPECT_NEAR(steps.shearValue, c.shear, 1e-4);
      EXPECT_NEAR(steps.normalValue, c.normal, 1e-4);
    }
  }
}

}  // namespace
}  // namespace tensor3d::companion
