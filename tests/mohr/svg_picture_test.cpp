// The whole document: its root, the panels stacked in pass order, and
// finite attributes inside the plot whatever the numbers.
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

TEST(MohrSvgPicture, IsAStandaloneDocumentOfKnownSize) {
  const std::string svg = pictureOf({testing::exampleStressPanel()});
  EXPECT_TRUE(svg.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "));
  EXPECT_TRUE(svg.ends_with("</svg>\n"));
  const std::string root = firstStartTag(svg, "svg");
  EXPECT_EQ(attributeText(root, "xmlns"), "http://www.w3.org/2000/svg");
  EXPECT_EQ(attributeText(root, "version"), "1.1");
  EXPECT_EQ(attributeNumber(root, "width"), layout::pictureWidth);
  EXPECT_GT(attributeNumber(root, "height"), layout::plotTop + layout::plotWidth);
  EXPECT_EQ(attributeText(root, "viewBox"),
            "0 0 " + attributeText(root, "width") + " " + attributeText(root, "height"));
  EXPECT_TRUE(contains(svg, "<title>C\xC3\xADrculos de Mohr</title>"));
  EXPECT_TRUE(contains(svg, "<style"));
}

TEST(MohrSvgPicture, StacksPanelsInPassOrder) {
  const std::string svg = pictureOf({testing::exampleStressPanel(), testing::exampleStrainPanel()});
  const std::vector<std::string> groups = elementsOfClass(svg, "panel");
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(attributeText(groups[0], "transform"), "translate(0,0)");
  const std::string second = attributeText(groups[1], "transform");
  double offset = 0;
  std::from_chars(second.data() + second.find(',') + 1, second.data() + second.size(), offset);
  EXPECT_GT(offset, layout::plotTop + layout::plotWidth);
  EXPECT_LT(offset, attributeNumber(firstStartTag(svg, "svg"), "height"));

  const std::vector<std::string> panels = panelsOf(svg);
  EXPECT_TRUE(contains(panels[0], "C\xC3\xADrculos de Mohr \xE2\x80\x94 tensor de esfuerzos"));
  EXPECT_TRUE(contains(panels[0], "Tensor de los datos"));
  EXPECT_TRUE(contains(panels[1], "C\xC3\xADrculos de Mohr \xE2\x80\x94 tensor de deformaciones"));
  EXPECT_TRUE(contains(panels[1], "Segunda pasada: tensor convertido por la ley de Hooke"));
}

// A sensible drawing keeps the circles and points inside the plot box.
void expectInsidePlot(const std::string& panel) {
  const double left = layout::plotLeft - 0.01;
  const double right = layout::plotLeft + layout::plotWidth + 0.01;
  const double top = layout::plotTop - 0.01;
  const double bottom = layout::plotTop + layout::plotWidth + 0.01;
  for (const std::string& circle : elementsOfClass(panel, "mohr-circle")) {
    const double cx = attributeNumber(circle, "cx");
    const double cy = attributeNumber(circle, "cy");
    const double r = attributeNumber(circle, "r");
    EXPECT_GE(cx - r, left) << circle;
    EXPECT_LE(cx + r, right) << circle;
    EXPECT_GE(cy - r, top) << circle;
    EXPECT_LE(cy + r, bottom) << circle;
  }
  for (const std::string& point : elementsOfClass(panel, "plane-point")) {
    EXPECT_GE(attributeNumber(point, "cx"), left) << point;
    EXPECT_LE(attributeNumber(point, "cx"), right) << point;
    EXPECT_GE(attributeNumber(point, "cy"), top) << point;
    EXPECT_LE(attributeNumber(point, "cy"), bottom) << point;
  }
}

bool holdsNanOrInfinity(std::string svg) {
  std::transform(svg.begin(), svg.end(), svg.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return contains(svg, "nan") || contains(svg, "inf");
}

// A random state of magnitudes 1e-30 to 1e38, often with equal values, and
// the points of random directions in it, computed as exactly as doubles allow.
Panel randomPanel(std::mt19937& random) {
  std::uniform_real_distribution<double> decade(-30, 38);
  std::bernoulli_distribution coin(0.5);
  std::uniform_int_distribution<int> pick(0, 5);
  std::array<float, 3> principal{};
  for (float& value : principal) {
    value = static_cast<float>((coin(random) ? 1 : -1) * std::pow(10.0, decade(random)));
  }
  switch (pick(random)) {
    case 0: principal[1] = principal[0]; break;
    case 1: principal[2] = principal[0]; break;
    case 2: principal = {principal[0], principal[0], principal[0]}; break;
    case 3: principal[2] = 0; break;
    default: break;
  }
  std::sort(principal.begin(), principal.end(), std::greater<>());
  Panel panel{coin(random) ? TensorQuantity::Stress : TensorQuantity::Strain,
              coin(random) ? 1 : 2,
              "MPa       ",
              principal,
              (principal[0] - principal[2]) * 0.5f,
              {},
              {}};
  std::normal_distribution<double> component;
  for (std::int32_t entry = 1; entry <= 4; ++entry) {
    std::array<double, 3> n{component(random), component(random), component(random)};
    const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    double normal = 0;
    double squared = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      const double traction = principal[i] * (n[i] / length);
      normal += traction * (n[i] / length);
      squared += traction * traction;
    }
    panel.points.push_back(
        {entry, static_cast<float>(normal),
         static_cast<float>(std::sqrt(std::max(0.0, squared - normal * normal)))});
  }
  return panel;
}

TEST(MohrSvgPicture, StaysFiniteAndInsideThePlotAcrossTheFloatRange) {
  std::mt19937 random(20250603);
  for (int trial = 0; trial < 300; ++trial) {
    const Panel first = randomPanel(random);
    const Panel second = randomPanel(random);
    SCOPED_TRACE(::testing::Message() << "trial " << trial << ": " << first.principal[0] << " "
                                      << first.principal[1] << " " << first.principal[2]);
    const std::string svg = pictureOf({first, second});
    ASSERT_FALSE(holdsNanOrInfinity(svg));
    const std::vector<std::string> panels = panelsOf(svg);
    ASSERT_EQ(panels.size(), 2u);
    for (const std::string& panel : panels) {
      EXPECT_EQ(elementsOfClass(panel, "mohr-circle").size(), 3u);
      EXPECT_EQ(elementsOfClass(panel, "plane-point").size(), 4u);
      expectInsidePlot(panel);
    }
  }
}

}  // namespace
}  // namespace tensor3d::mohr
