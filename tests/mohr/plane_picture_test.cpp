// The plane view's picture read back as XML: the faces on the circle under
// the stated convention, the elements drawn, the angles and the faces'
// values written; and its worked steps with the numbers put in.
#include "mohr/plane_picture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mohr/plane_steps.hpp"
#include "tests/mohr/svg_scan.hpp"

namespace tensor3d::mohr {
namespace {

using testing::attributeNumber;
using testing::contains;
using testing::elementsOfClass;

PlaneView viewOf(double sx, double sy, double txy,
                 TensorQuantity quantity = TensorQuantity::Stress) {
  return *planeViewOf(
      {numerics::Vector3{sx, txy, 0}, numerics::Vector3{txy, sy, 0}, numerics::Vector3{0, 0, 0}},
      quantity);
}

struct Dot {
  double x, y;
};

Dot dotOf(const std::string& svg, const std::string& cssClass) {
  const std::vector<std::string> found = elementsOfClass(svg, cssClass);
  EXPECT_EQ(found.size(), 1u) << cssClass;
  if (found.empty()) return {NAN, NAN};
  return {attributeNumber(found[0], "cx"), attributeNumber(found[0], "cy")};
}

struct Drawn {
  const char* name;
  PlaneView view;
  double theta;
};

TEST(PlanePicture, FacesLieOnTheCircleUnderTheConvention) {
  const Drawn cases[] = {
      {"general", viewOf(50, -10, 40), 30},
      {"third quadrant", viewOf(-80, 50, -25), -15},
      {"no shear", viewOf(80, 20, 0), 90},
      {"equal normals", viewOf(30, 30, 20), 0},
      {"strains", viewOf(5e-4, -2e-4, 1.5e-4, TensorQuantity::Strain), 45},
      {"near the float range", viewOf(3e38, -3e38, 1e38), 10},
  };
  for (const Drawn& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string svg = planePicture(c.view, c.theta);
    EXPECT_FALSE(contains(svg, "nan") || contains(svg, "inf"));
    const std::vector<std::string> circle = elementsOfClass(svg, "plane-mohr-circle");
    ASSERT_EQ(circle.size(), 1u);
    const Dot centre{attributeNumber(circle[0], "cx"), attributeNumber(circle[0], "cy")};
    const double radius = attributeNumber(circle[0], "r");
    EXPECT_EQ(dotOf(svg, "circle-centre").x, centre.x);
    const Dot x = dotOf(svg, "face-x"), y = dotOf(svg, "face-y"),
              turned = dotOf(svg, "turned-face");
    for (const Dot& point : {x, y, turned}) {
      EXPECT_NEAR(std::hypot(point.x - centre.x, point.y - centre.y), radius, 0.02);
    }
    // X and Y at the ends of a diameter; a positive shear drawn downward.
    EXPECT_NEAR(x.x + y.x, 2 * centre.x, 0.02);
    EXPECT_NEAR(x.y + y.y, 2 * centre.y, 0.02);
    const double shear = c.view.axes.shear;
    if (shear != 0) {
      EXPECT_EQ(x.y > centre.y, shear > 0);
    }
    EXPECT_EQ(x.x > centre.x, c.view.axes.normalX > c.view.axes.normalY);
    EXPECT_EQ(elementsOfClass(svg, "element").size(), 3u);
    EXPECT_TRUE(contains(svg, "positiva hacia abajo"));
    EXPECT_EQ(elementsOfClass(svg, "angle-arc").size(), 1u);
  }
}

TEST(PlanePicture, AnglesAndFacesAreWritten) {
  const std::string svg = planePicture(viewOf(50, -10, 40), 30);
  for (const char* text :
       {"\u03B8p = 26.57\u00B0", "\u03B8s = -18.43\u00B0", "2\u03B8p = 53.13\u00B0", "X = (50, 40)",
        "Y = (-10, -40)", "\u03C31 = 70", "\u03C32 = -30",
        // The element at theta_p has no shear; at 30 degrees its values.
        "\u03C4x\u2032y\u2032 = 0<", "\u03C3x\u2032 = 69.641", "\u03C3y\u2032 = -29.641",
        "\u03C4x\u2032y\u2032 = -5.9808"}) {
    EXPECT_TRUE(contains(svg, text)) << text;
  }
}

TEST(PlanePicture, AHydrostaticPlaneSaysItsAnglesAreUndefined) {
  const std::string svg = planePicture(viewOf(40, 40, 0), 20);
  EXPECT_TRUE(elementsOfClass(svg, "plane-mohr-circle").empty());
  EXPECT_TRUE(elementsOfClass(svg, "angle-arc").empty());
  EXPECT_EQ(elementsOfClass(svg, "element").size(), 2u);
  EXPECT_TRUE(contains(svg, "\u03B8p = indefinido"));
  EXPECT_TRUE(contains(svg, "\u03B8s = indefinido"));
}

TEST(PlaneSteps, FormulasWithTheNumbersPutIn) {
  const PlaneView view = viewOf(50, -10, 40);
  const std::vector<std::string> steps = planeSteps(view, 30, facesTurnedBy(view, 30));
  std::string all;
  for (const std::string& step : steps) all += step + "\n";
  for (const char* text :
       {"C = (\u03C3x + \u03C3y)/2 = (50 + (-10))/2 = 20",
        "\u221A(((50 \u2212 (-10))/2)\u00B2 + 40\u00B2) = 50", "\u03C31 = C + R = 70",
        "2\u00B740/(50 \u2212 (-10)) = 1.3333", "\u03B8p = 26.57\u00B0",
        "\u03B8s = \u03B8p \u2212 45\u00B0 = -18.43\u00B0",
        "20 + 30\u00B7cos 60.00\u00B0 + 40\u00B7sen 60.00\u00B0 = 69.641", "= -29.641",
        "= -5.9808"}) {
    EXPECT_TRUE(contains(all, text)) << text << "\n" << all;
  }
  const PlaneView equal = viewOf(30, 30, 20);
  std::string equalSteps;
  for (const std::string& step : planeSteps(equal, 0, facesTurnedBy(equal, 0))) equalSteps += step;
  EXPECT_TRUE(contains(equalSteps, "2\u03B8p = \u00B190\u00B0")) << equalSteps;
  const PlaneView point = viewOf(40, 40, 0);
  std::string pointSteps;
  for (const std::string& step : planeSteps(point, 0, facesTurnedBy(point, 0))) pointSteps += step;
  EXPECT_TRUE(contains(pointSteps, "no est\u00E1n definidos")) << pointSteps;
}

}  // namespace
}  // namespace tensor3d::mohr
