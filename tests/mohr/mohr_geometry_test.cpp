#include "mohr/mohr_geometry.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace tensor3d::mohr {
namespace {

constexpr float floatMax = std::numeric_limits<float>::max();

void expectCircle(const MohrCircle& circle, double centre, double radius, const char* which) {
  EXPECT_DOUBLE_EQ(circle.centre, centre) << which;
  EXPECT_DOUBLE_EQ(circle.radius, radius) << which;
}

TEST(MohrCircles, PassThroughPairsOfPrincipalValues) {
  const struct {
    std::array<float, 3> principal;
    MohrCircle outer, upper, lower;
  } cases[] = {
      {{3, 2, 1}, {2, 1}, {2.5, 0.5}, {1.5, 0.5}},
      {{10, -2, -6}, {2, 8}, {4, 6}, {-4, 2}},
      // Two equal values: one inner circle shrinks to a point.
      {{5, 5, 1}, {3, 2}, {5, 0}, {3, 2}},
      {{5, 1, 1}, {3, 2}, {3, 2}, {1, 0}},
      // Three equal values: all three are the same point.
      {{4, 4, 4}, {4, 0}, {4, 0}, {4, 0}},
      {{0, 0, 0}, {0, 0}, {0, 0}, {0, 0}},
      // The difference of the extreme floats exceeds the float range, not the double one.
      {{floatMax, 0, -floatMax},
       {0, floatMax},
       {0.5 * floatMax, 0.5 * floatMax},
       {-0.5 * floatMax, 0.5 * floatMax}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.principal[0] << " " << c.principal[1] << " " << c.principal[2]);
    const MohrCircles circles = mohrCircles(c.principal);
    expectCircle(circles.outer, c.outer.centre, c.outer.radius, "outer");
    expectCircle(circles.upper, c.upper.centre, c.upper.radius, "upper");
    expectCircle(circles.lower, c.lower.centre, c.lower.radius, "lower");
  }
}

struct WindowCase {
  std::array<float, 3> principal;
  std::vector<PlanePoint> points;
};

const std::vector<WindowCase>& windowCases() {
  static const std::vector<WindowCase> cases = {
      {{95.6872f, 53.3162f, -49.0034f}, {{1, 46.66666f, 36.81787f}, {2, 95.6872f, 0}}},
      {{1000, 999, 998}, {}},
      {{-10, -50, -100}, {{1, -60, 30}}},
      // Points a little off the circles, as rounding leaves them.
      {{2, 1, 0}, {{1, 2.001f, 0.002f}, {2, -0.001f, 1.001f}}},
      // Points far outside: the window follows them rather than cut them off.
      {{1, 0, -1}, {{1, 6, 0}, {2, 0, 4}, {3, -9, 1}}},
      {{3e-30f, 2e-30f, 1e-30f}, {}},
      {{1e38f, 0, -1e38f}, {{1, 5e37f, 8e37f}}},
      {{7, 7, 7}, {{1, 7, 0}}},
      {{-1e-30f, -1e-30f, -1e-30f}, {}},
      {{0, 0, 0}, {}},
      {{floatMax, floatMax, floatMax}, {}},
  };
  return cases;
}

TEST(MohrPlotWindow, CoversEveryCircleAndPointInARangeNoTallerThanWide) {
  for (const WindowCase& c : windowCases()) {
    SCOPED_TRACE(testing::Message() << "lambda1 " << c.principal[0]);
    const MohrCircles circles = mohrCircles(c.principal);
    const Window window = plotWindow(circles, c.points);
    const double width = window.normalHigh - window.normalLow;
    ASSERT_TRUE(std::isfinite(width));
    EXPECT_GT(width, 0.0);
    EXPECT_EQ(window.shearLow, -window.shearHigh);
    EXPECT_LE(window.shearHigh - window.shearLow, width * (1 + 1e-12));
    for (const MohrCircle& circle : {circles.outer, circles.upper, circles.lower}) {
      EXPECT_LE(window.normalLow, circle.centre - circle.radius);
      EXPECT_GE(window.normalHigh, circle.centre + circle.radius);
      EXPECT_GE(window.shearHigh, circle.radius);
    }
    for (const PlanePoint& point : c.points) {
      EXPECT_LE(window.normalLow, point.normal);
      EXPECT_GE(window.normalHigh, point.normal);
      EXPECT_GE(window.shearHigh, point.shear);
    }
  }
}

TEST(MohrPlotWindow, ReachesTheOriginOnlyWhenItIsNear) {
  const struct {
    std::array<float, 3> principal;
    bool holdsOrigin;
  } cases[] = {
      {{100, 50, 10}, true},     {{-10, -50, -100}, true},     {{95, 53, -49}, true},
      {{1000, 999, 998}, false}, {{-998, -999, -1000}, false},
  };
  for (const auto& c : cases) {
    const Window window = plotWindow(mohrCircles(c.principal), {});
    EXPECT_EQ(window.normalLow <= 0 && window.normalHigh >= 0, c.holdsOrigin)
        << "lambda1 " << c.principal[0];
  }
}

TEST(MohrPlotMapping, OneScaleForBothAxesKeepsCirclesRound) {
  for (const WindowCase& c : windowCases()) {
    const MohrCircles circles = mohrCircles(c.principal);
    const PlotMapping mapping(plotWindow(circles, c.points), 70, 90, 500);
    SCOPED_TRACE(testing::Message() << "lambda1 " << c.principal[0]);
    EXPECT_DOUBLE_EQ(mapping.x(mapping.window().normalLow), 70);
    EXPECT_DOUBLE_EQ(mapping.right(), 570);
    EXPECT_DOUBLE_EQ(mapping.y(mapping.window().shearHigh), 90);
    EXPECT_NEAR(mapping.bottom() - mapping.top(),
                mapping.length(mapping.window().shearHigh - mapping.window().shearLow), 1e-9);
    // The point at the top of the circle is one radius from its centre, as
    // is the point on the axis: the same number of pixels both ways.
    const MohrCircle& outer = circles.outer;
    const double across = mapping.x(outer.centre + outer.radius) - mapping.x(outer.centre);
    const double up = mapping.y(0) - mapping.y(outer.radius);
    EXPECT_NEAR(across, up, 1e-9);
    EXPECT_NEAR(across, mapping.length(outer.radius), 1e-9);
    const double shear = 0.5 * mapping.window().shearHigh;
    EXPECT_GT(mapping.y(-shear), mapping.y(shear)) << "shear grows upwards";
  }
}

TEST(MohrTickStep, SmallestOneTwoFiveStepAtLeastTheMinimum) {
  const struct {
    double minimum;
    int mantissa;
    int exponent;
  } cases[] = {
      {1, 1, 0},     {1.5, 2, 0},     {2, 2, 0},    {2.1, 5, 0},         {5.01, 1, 1},
      {7, 1, 1},     {1000, 1, 3},    {1001, 2, 3}, {0.003, 5, -3},      {1e-30, 1, -30},
      {3e37, 5, 37}, {1e-46, 1, -46}, {0.1, 1, -1}, {0.30000001, 5, -1},
  };
  for (const auto& c : cases) {
    const TickStep step = tickStepAtLeast(c.minimum);
    EXPECT_EQ(step.mantissa, c.mantissa) << "minimum " << c.minimum;
    EXPECT_EQ(step.exponent, c.exponent) << "minimum " << c.minimum;
    EXPECT_GE(step.value(), c.minimum);
  }
}

TEST(MohrTickStep, NextStepsGoOneTwoFiveThenUpADecade) {
  TickStep step{1, -2};
  const std::array<double, 7> expected = {0.02, 0.05, 0.1, 0.2, 0.5, 1, 2};
  for (const double value : expected) {
    step = step.next();
    EXPECT_EQ(step.value(), value);
  }
}

TEST(MohrTicks, MultiplesOfTheStepWithinTheRange) {
  const Ticks ticks = ticksWithin(-55.3, 101.2, {2, 1});
  EXPECT_EQ(ticks.values, (std::vector<double>{-40, -20, 0, 20, 40, 60, 80, 100}));
  EXPECT_FALSE(ticks.scientific);
  EXPECT_EQ(ticks.decimals, 0);
}

TEST(MohrTicks, DecimalValuesAreTheNearestDoubles) {
  const Ticks ticks = ticksWithin(0, 1, {2, -1});
  EXPECT_EQ(ticks.values, (std::vector<double>{0, 0.2, 0.4, 0.6, 0.8, 1}));
  EXPECT_EQ(ticks.decimals, 1);
  EXPECT_EQ(ticksWithin(-0.00031, 0.0002, {1, -4}).values,
            (std::vector<double>{-0.0003, -0.0002, -0.0001, 0, 0.0001, 0.0002}));
}

TEST(MohrTicks, LabelFormFollowsTheMagnitude) {
  const struct {
    double low, high;
    TickStep step;
    bool scientific;
    int decimals;
  } cases[] = {
      {0, 0.001, {2, -4}, false, 4},
      {0, 999999, {2, 5}, false, 0},
      {0, 2e6, {5, 5}, true, 1},
      {-3e-5, 3e-5, {1, -5}, true, 0},
      // A narrow range far from zero needs many digits to tell ticks apart.
      {1e38, 1.0000002e38, {5, 30}, true, 8},
      {-4e30, 4e30, {2, 30}, true, 0},
  };
  for (const auto& c : cases) {
    const Ticks ticks = ticksWithin(c.low, c.high, c.step);
    EXPECT_EQ(ticks.scientific, c.scientific) << c.low << " to " << c.high;
    EXPECT_EQ(ticks.decimals, c.decimals) << c.low << " to " << c.high;
  }
}

}  // namespace
}  // namespace tensor3d::mohr
