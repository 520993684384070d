// The three Mohr circles and the shaded region between them.
#include "mohr/svg_picture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "mohr/panel_layout.hpp"
#include "tests/mohr/sample_panels.hpp"
#include "tests/mohr/svg_scan.hpp"

namespace tensor3d::mohr {
namespace {

using testing::attributeNumber;
using testing::attributeText;
using testing::contains;
using testing::elementsOfClass;
using testing::firstStartTag;
using testing::panelsOf;
using testing::pictureOf;
using testing::stressPanelOf;
using testing::textsOfClass;

struct CircleCase {
  std::array<float, 3> principal;
  int pointCircles;  // circles of radius zero
};

TEST(MohrSvgCircles, DrawsThreeCirclesPerPanelEvenWhenTheyShrinkToPoints) {
  const CircleCase cases[] = {
      {{3, 2, 1}, 0},
      {{5, 5, 1}, 1},
      {{5, 1, 1}, 1},
      {{4, 4, 4}, 3},
      {{0, 0, 0}, 3},
      {{-2, -2, -2}, 3},
      {{1e-30f, 0, -1e-30f}, 0},
      {{1e38f, 1e38f, -1e38f}, 1},
  };
  for (const CircleCase& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.principal[0] << " " << c.principal[1] << " " << c.principal[2]);
    const std::string svg = pictureOf({stressPanelOf(c.principal)});
    const std::vector<std::string> circles = elementsOfClass(svg, "mohr-circle");
    ASSERT_EQ(circles.size(), 3u);
    EXPECT_EQ(
        std::count_if(circles.begin(), circles.end(),
                      [](const std::string& circle) { return attributeText(circle, "r") == "0"; }),
        c.pointCircles);
    const std::vector<std::string> marks = elementsOfClass(svg, "principal-mark");
    ASSERT_EQ(marks.size(), 3u);
    // The outer circle meets the axis at the marks of lambda1 and lambda3; all
    // circles sit on the axis.
    const std::string& outer = circles[0];
    const double cx = attributeNumber(outer, "cx");
    const double r = attributeNumber(outer, "r");
    EXPECT_NEAR(cx + r, attributeNumber(marks[0], "cx"), 0.02);
    EXPECT_NEAR(cx - r, attributeNumber(marks[2], "cx"), 0.02);
    for (const std::string& circle : circles) {
      EXPECT_EQ(attributeText(circle, "cy"), attributeText(marks[0], "cy"));
      EXPECT_EQ(attributeText(circle, "transform"), "");
    }
  }
}

TEST(MohrSvgCircles, ShadesTheRegionBetweenTheCircles) {
  const std::string svg = pictureOf({testing::exampleStressPanel()});
  const std::vector<std::string> regions = elementsOfClass(svg, "admissible-region");
  ASSERT_EQ(regions.size(), 1u);
  EXPECT_EQ(attributeText(regions[0], "fill-rule"), "evenodd");
  const std::string path = attributeText(regions[0], "d");
  EXPECT_EQ(std::count(path.begin(), path.end(), 'M'), 3) << "one closed figure per circle";
  EXPECT_EQ(std::count(path.begin(), path.end(), 'Z'), 3);
}

}  // namespace
}  // namespace tensor3d::mohr
