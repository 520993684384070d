// The plane view against values worked out by hand, and its properties on
// seeded random plane tensors.
#include "analysis/plane_view.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>

#include "numerics/symmetric_eigen3.hpp"
#include "tests/support/random_matrices.hpp"

namespace tensor3d {
namespace {

numerics::Matrix3 plane(double sx, double sy, double txy) {
  return {numerics::Vector3{sx, txy, 0}, numerics::Vector3{txy, sy, 0}, numerics::Vector3{0, 0, 0}};
}

struct HandCase {
  const char* name;
  double sx, sy, txy;
  double centre, radius;
  std::optional<double> thetaP, thetaS, tangent;  // none: undefined
};

// Worked by hand: C = (sx + sy) / 2, R = sqrt(((sx - sy) / 2)^2 + txy^2),
// 2 theta_p the angle of (sx - sy, 2 txy), theta_s = theta_p - 45.
const HandCase handCases[] = {
    // tan 2 theta_p = 80 / 60: 2 theta_p = 53.130102°.
    {"general", 50, -10, 40, 20, 50, 26.565051177, -18.434948823, 80.0 / 60},
    // 2 theta_p = atan2(-50, -130) = -158.962489°, R = sqrt(65^2 + 25^2).
    {"third quadrant", -80, 50, -25, -15, std::sqrt(4850.0), -79.481244, 55.518756, 50.0 / 130},
    {"no shear", 80, 20, 0, 50, 30, 0, -45, 0},
    {"no shear, y larger", 20, 80, 0, 50, 30, 90, 45, 0},
    {"equal normals", 30, 30, 20, 30, 20, 45, 0, std::nullopt},
    // theta_s = -90 is the same element as +90.
    {"equal normals, negative shear", 30, 30, -20, 30, 20, -45, 90, std::nullopt},
    {"hydrostatic in the plane", 40, 40, 0, 40, 0, std::nullopt, std::nullopt, std::nullopt},
    {"nothing at all", 0, 0, 0, 0, 0, std::nullopt, std::nullopt, std::nullopt},
};

TEST(PlaneView, HandWorkedCases) {
  for (const HandCase& c : handCases) {
    SCOPED_TRACE(c.name);
    const std::optional<PlaneView> view =
        planeViewOf(plane(c.sx, c.sy, c.txy), TensorQuantity::Stress);
    ASSERT_TRUE(view);
    EXPECT_DOUBLE_EQ(view->centre, c.centre);
    EXPECT_NEAR(view->radius, c.radius, 1e-12);
    EXPECT_NEAR(view->larger, c.centre + c.radius, 1e-12);
    EXPECT_NEAR(view->smaller, c.centre - c.radius, 1e-12);
    ASSERT_EQ(view->angles.has_value(), c.thetaP.has_value());
    if (!c.thetaP) continue;
    EXPECT_NEAR(view->angles->principal, *c.thetaP, 1e-6);
    EXPECT_NEAR(view->angles->shear, *c.thetaS, 1e-6);
    ASSERT_EQ(view->angles->tangentOfTwice.has_value(), c.tangent.has_value());
    if (c.tangent) {
      EXPECT_NEAR(*view->angles->tangentOfTwice, *c.tangent, 1e-15);
    }
  }
}

TEST(PlaneView, FacesOfTheTurnedElementByHand) {
  const PlaneView view = *planeViewOf(plane(50, -10, 40), TensorQuantity::Stress);
  // At 30°: C + D cos 60 + t sin 60, C - D cos 60 - t sin 60, -D sin 60 + t cos 60.
  const double root3 = std::sqrt(3.0);
  const PlaneFaces at30 = facesTurnedBy(view, 30);
  EXPECT_NEAR(at30.normalX, 35 + 20 * root3, 1e-12);
  EXPECT_NEAR(at30.normalY, 5 - 20 * root3, 1e-12);
  EXPECT_NEAR(at30.shear, 20 - 15 * root3, 1e-12);
  const PlaneFaces atZero = facesTurnedBy(view, 0);
  EXPECT_EQ(atZero.normalX, 50);
  EXPECT_EQ(atZero.normalY, -10);
  EXPECT_EQ(atZero.shear, 40);
  // A quarter turn swaps the faces and the shear's sign.
  const PlaneFaces at90 = facesTurnedBy(view, 90);
  EXPECT_NEAR(at90.normalX, -10, 1e-12);
  EXPECT_NEAR(at90.normalY, 50, 1e-12);
  EXPECT_NEAR(at90.shear, -40, 1e-12);
}

TEST(PlaneView, OnlyAZeroZRowAndColumnIsPlane) {
  numerics::Matrix3 t = plane(1, 2, 3);
  EXPECT_TRUE(planeViewOf(t, TensorQuantity::Strain));
  EXPECT_EQ(planeViewOf(t, TensorQuantity::Strain)->quantity, TensorQuantity::Strain);
  for (const auto& [i, j] : {std::pair{2, 2}, std::pair{0, 2}, std::pair{2, 1}}) {
    numerics::Matrix3 outOfPlane = t;
    outOfPlane[i][j] = 1e-30;
    EXPECT_FALSE(planeViewOf(outOfPlane, TensorQuantity::Stress)) << i << j;
  }
  t[0][0] = std::nan("");
  EXPECT_FALSE(planeViewOf(t, TensorQuantity::Stress));
}

TEST(PlaneView, HugeComponentsStayFinite) {
  const PlaneView view = *planeViewOf(plane(1e308, -1e308, 1e308), TensorQuantity::Stress);
  EXPECT_TRUE(std::isfinite(view.radius));
  EXPECT_NEAR(view.radius / 1e308, std::sqrt(2.0), 1e-15);
  EXPECT_NEAR(view.angles->principal, 22.5, 1e-12);
}

// Seeded random plane tensors: the element at theta_p carries the principal
// values and no shear; at theta_s the largest positive shear on faces of
// equal normal values; every turn keeps the sum of the normals, and the
// plane's values are the eigen-solver's own.
TEST(PlaneView, PropertiesOfRandomPlaneTensors) {
  testing::RandomMatrices random(2026);
  for (int i = 0; i < 5000; ++i) {
    const double scale = std::pow(10.0, random.between(-6, 6));
    const numerics::Matrix3 t = plane(scale * random.between(-1, 1), scale * random.between(-1, 1),
                                      scale * random.between(-1, 1));
    const PlaneView view = *planeViewOf(t, TensorQuantity::Stress);
    const double tolerance = 1e-12 * scale;
    std::array<double, 3> inPlane{view.larger, view.smaller, 0};
    std::sort(inPlane.begin(), inPlane.end(), std::greater<>());
    EXPECT_EQ(inPlane, numerics::principalValues(numerics::symmetricTensorOf(t))) << i;
    ASSERT_TRUE(view.angles) << i;
    const PlaneAngles& angles = *view.angles;
    EXPECT_GT(angles.principal, -90) << i;
    EXPECT_LE(angles.principal, 90) << i;
    EXPECT_GT(angles.shear, -90) << i;
    EXPECT_LE(angles.shear, 90) << i;
    const PlaneFaces principal = facesTurnedBy(view, angles.principal);
    EXPECT_NEAR(principal.normalX, view.larger, tolerance) << i;
    EXPECT_NEAR(principal.normalY, view.smaller, tolerance) << i;
    EXPECT_NEAR(principal.shear, 0, tolerance) << i;
    const PlaneFaces shear = facesTurnedBy(view, angles.shear);
    EXPECT_NEAR(shear.shear, view.radius, tolerance) << i;
    EXPECT_NEAR(shear.normalX, view.centre, tolerance) << i;
    EXPECT_NEAR(shear.normalY, view.centre, tolerance) << i;
    const PlaneFaces any = facesTurnedBy(view, random.between(-180, 180));
    EXPECT_NEAR(any.normalX + any.normalY, t[0][0] + t[1][1], tolerance) << i;
    EXPECT_LE(std::fabs(any.shear), view.radius + tolerance) << i;
  }
}

}  // namespace
}  // namespace tensor3d
