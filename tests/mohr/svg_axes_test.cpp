// The axes: tick labels along the normal axis that keep apart at any scale,
// zero labelled once where the axes cross, and the shear axis at zero or at
// the left edge.
#include "mohr/svg_axes.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "mohr/panel_layout.hpp"
#include "tests/mohr/svg_scan.hpp"

namespace tensor3d::mohr {
namespace {

using testing::attributeNumber;
using testing::elementsOfClass;
using testing::textsOfClass;

struct Drawn {
  Axes axes;
  std::string labels;
};

Drawn axesOf(const std::array<float, 3>& principal) {
  const PlotMapping mapping(plotWindow(mohrCircles(principal), {}), layout::plotLeft,
                            layout::plotTop, layout::plotWidth);
  Drawn drawn{chooseAxes(mapping), {}};
  appendAxisLabels(drawn.labels, mapping, drawn.axes, {"n", "s", ""});
  return drawn;
}

const std::array<float, 3> states[] = {
    {95.6872f, 53.3162f, -49.0034f},
    {1e38f, 2e37f, -1e38f},
    {3e-30f, 1e-30f, 1e-30f},
    {1000, 999, 998},
    {0.0005326f, 0.0003157f, -0.0002483f},
    {-998, -999, -1000},
    {7, 7, 7},
};

TEST(MohrSvgAxes, NormalTickLabelsKeepApartAtAnyScale) {
  for (const auto& principal : states) {
    SCOPED_TRACE(::testing::Message() << principal[0] << " " << principal[2]);
    const Drawn drawn = axesOf(principal);
    const std::vector<std::string> elements = elementsOfClass(drawn.labels, "tick-label");
    const std::vector<std::string> texts = textsOfClass(drawn.labels, "tick-label");
    ASSERT_EQ(elements.size(), texts.size());
    ASSERT_GE(drawn.axes.normal.values.size(), 2u);
    double previousRight = -1e9;
    for (std::size_t i = 0; i < drawn.axes.normal.values.size(); ++i) {
      const double half = 0.5 * layout::estimatedWidth(texts[i], layout::tickFontSize);
      const double x = attributeNumber(elements[i], "x");
      EXPECT_GT(x - half, previousRight) << texts[i];
      previousRight = x + half;
    }
  }
}

TEST(MohrSvgAxes, ZeroIsLabelledOnceWhereTheAxesCross) {
  const Drawn drawn = axesOf({95.6872f, 53.3162f, -49.0034f});
  const std::vector<std::string> texts = textsOfClass(drawn.labels, "tick-label");
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "0"), 1);
  // The shear ticks are symmetric about zero, which only the normal axis labels.
  const std::vector<double>& shear = drawn.axes.shear.values;
  ASSERT_FALSE(shear.empty());
  EXPECT_EQ(shear.front(), -shear.back());
}

TEST(MohrSvgAxes, TheShearAxisStandsAtZeroOrAtTheLeftEdge) {
  const PlotMapping withOrigin(plotWindow(mohrCircles({100, 50, -10}), {}), layout::plotLeft,
                               layout::plotTop, layout::plotWidth);
  EXPECT_DOUBLE_EQ(chooseAxes(withOrigin).shearAxisX, withOrigin.x(0.0));
  const PlotMapping farFromOrigin(plotWindow(mohrCircles({1000, 999, 998}), {}), layout::plotLeft,
                                  layout::plotTop, layout::plotWidth);
  EXPECT_DOUBLE_EQ(chooseAxes(farFromOrigin).shearAxisX, farFromOrigin.left());
}

}  // namespace
}  // namespace tensor3d::mohr
