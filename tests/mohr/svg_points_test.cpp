// The points of the listed directions, their labels, and the cases without
// a point.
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

TEST(MohrSvgPoints, DrawsPlanePointsInOrderWithTheirCaseNumbers) {
  Panel panel = stressPanelOf({10, 4, -6});
  // Normal components growing along the entries, case numbers not.
  panel.points = {{5, -4, 3}, {2, 1, 6}, {9, 8, 1}};
  const std::string svg = pictureOf({panel});
  const std::vector<std::string> points = elementsOfClass(svg, "plane-point");
  ASSERT_EQ(points.size(), 3u);
  EXPECT_LT(attributeNumber(points[0], "cx"), attributeNumber(points[1], "cx"));
  EXPECT_LT(attributeNumber(points[1], "cx"), attributeNumber(points[2], "cx"));
  // Larger shear is drawn higher up.
  EXPECT_LT(attributeNumber(points[1], "cy"), attributeNumber(points[0], "cy"));
  EXPECT_EQ(textsOfClass(svg, "point-label"), (std::vector<std::string>{"5", "2", "9"}));
}

TEST(MohrSvgPoints, PointsOnOneSpotShareOneLabel) {
  Panel panel = stressPanelOf({10, 4, -6});
  panel.points = {{1, 10, 0}, {2, 2, 7}, {3, 10, 0}};
  const std::string svg = pictureOf({panel});
  EXPECT_EQ(elementsOfClass(svg, "plane-point").size(), 3u);
  EXPECT_EQ(textsOfClass(svg, "point-label"), (std::vector<std::string>{"1, 3", "2"}));
}

TEST(MohrSvgPoints, NamesTheCasesWithoutAPointByCause) {
  Panel panel = stressPanelOf({10, 4, -6});
  EXPECT_TRUE(textsOfClass(pictureOf({panel}), "note").empty());

  panel.pointless = {{3, PointlessCause::ZeroLength}};
  EXPECT_EQ(textsOfClass(pictureOf({panel}), "note"),
            (std::vector<std::string>{"Sin punto (direcci\xC3\xB3n de longitud cero): caso 3"}));

  panel.pointless = {{1, PointlessCause::OtherFrame},
                     {2, PointlessCause::OutOfRange},
                     {4, PointlessCause::ZeroLength},
                     {5, PointlessCause::OutOfRange}};
  EXPECT_EQ(textsOfClass(pictureOf({panel}), "note"),
            (std::vector<std::string>{
                "Sin punto (direcci\xC3\xB3n de longitud cero): caso 4",
                "Sin punto (valores fuera del rango de la precisi\xC3\xB3n simple): casos 2, 5",
                "Sin punto (marco distinto de G y P): caso 1"}));
}

}  // namespace
}  // namespace tensor3d::mohr
