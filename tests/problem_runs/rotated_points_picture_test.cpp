// The first pass's circles with the planes normal to new axes as their
// points: where the points land, what they are called, what gives way to
// them.
#include "problem_runs/rotated_points_picture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "mohr/picture_texts.hpp"
#include "tests/mohr/svg_scan.hpp"

namespace tensor3d {
namespace {

using mohr::testing::attributeNumber;
using mohr::testing::elementsOfClass;

// Principal stresses 30, 20 and 10 along x, y and z, and two directions of
// its own, whose points must give way to the planes.
const std::string dataFile =
    "titulo\n\n\n\n\n1\nunidades\nMPa\ntensor\n30 0 0\n0 20 0\n0 0 10\n2\nG 1 0 0\nG 1 1 1\n";

// The axes turned 30 degrees about z: x' and y' lie on the circle of 30 and
// 20, z' is the principal value 10.
std::array<NewAxisPlane, 3> turnedAboutZ() {
  const double c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
  const double shear = 10 * s * c;
  return {{{30 * c * c + 20 * s * s, shear}, {30 * s * s + 20 * c * c, shear}, {10, 0}}};
}

struct Dot {
  double x, y, r;
};

std::vector<Dot> dotsOfClass(const std::string& svg, const std::string& cssClass) {
  std::vector<Dot> dots;
  for (const std::string& element : elementsOfClass(svg, cssClass)) {
    dots.push_back({attributeNumber(element, "cx"), attributeNumber(element, "cy"),
                    attributeNumber(element, "r")});
  }
  return dots;
}

TEST(RotatedPointsPicture, ThePlanesAreTheOnlyPointsNamedForTheirAxesOnTheirCircles) {
  const std::array<NewAxisPlane, 3> planes = turnedAboutZ();
  const std::string svg = rotatedPointsPicture(dataFile, planes);
  ASSERT_FALSE(svg.empty());
  EXPECT_EQ(mohr::testing::panelsOf(svg).size(), 1u);
  const std::vector<Dot> circles = dotsOfClass(svg, "mohr-circle");
  const std::vector<Dot> points = dotsOfClass(svg, "plane-point");
  ASSERT_EQ(circles.size(), 3u);
  ASSERT_EQ(points.size(), 3u);
  const std::vector<std::string> labels = mohr::testing::textsOfClass(svg, "point-label");
  ASSERT_EQ(labels.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(labels[i], mohr::texts::newAxisNames[i]);
  const std::vector<std::string> legend = mohr::testing::textsOfClass(svg, "legend");
  EXPECT_EQ(std::count(legend.begin(), legend.end(), mohr::texts::stressLegendAxis), 1);
  EXPECT_EQ(std::count(legend.begin(), legend.end(), mohr::texts::stressLegendPoint), 0);
  // The outer circle is drawn first; its ends are the principal values 30
  // and 10, which fix the scale of the normal axis.
  const Dot& outer = circles[0];
  const double pixelsPerUnit = 2 * outer.r / (30 - 10);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(points[i].x, outer.x + (planes[i].normal - 20) * pixelsPerUnit, 0.5) << i;
    EXPECT_NEAR(outer.y - points[i].y, planes[i].shear * pixelsPerUnit, 0.5) << i;
    // The planes through z lie on the circle of 30 and 20.
    double nearest = 1e9;
    for (const Dot& circle : circles) {
      nearest = std::min(
          nearest, std::abs(std::hypot(points[i].x - circle.x, points[i].y - circle.y) - circle.r));
    }
    EXPECT_LT(nearest, 1.0) << i;
  }
}

TEST(RotatedPointsPicture, NoPictureWithoutAFirstPassToDraw) {
  EXPECT_EQ(rotatedPointsPicture("titulo\n", turnedAboutZ()), "");
  EXPECT_EQ(rotatedPointsPicture("t\n\n\n\n\n1\nunidades\nMPa\ntensor\n1e39 0 0\n0 1 0\n0 0 1\n0\n",
                                 turnedAboutZ()),
            "");
}

}  // namespace
}  // namespace tensor3d
