#include "mohr/mohr_geometry.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "textio/number_text.hpp"

namespace tensor3d::mohr {
namespace {

// Room around the outer circle, as a fraction of its radius.
constexpr double margin = 0.12;
// The origin is brought into the plot when it lies at most this fraction of
// the plot's width beyond its edge.
constexpr double originReach = 0.35;

MohrCircle circleThrough(float high, float low) {
  const double a = high;
  const double b = low;
  return {0.5 * a + 0.5 * b, 0.5 * std::abs(a - b)};
}

// Tick labels are fixed-point from 0.0001 up to 999999, as a person would write them.
constexpr int lowestFixedExponent = -4;
constexpr int highestFixedExponent = 5;

}  // namespace

MohrCircles mohrCircles(const std::array<float, 3>& principal) {
  return {circleThrough(principal[0], principal[2]), circleThrough(principal[0], principal[1]),
          circleThrough(principal[1], principal[2])};
}

Window plotWindow(const MohrCircles& circles, std::span<const PlanePoint> points) {
  double low = circles.outer.centre - circles.outer.radius;
  double high = circles.outer.centre + circles.outer.radius;
  double shear = circles.outer.radius;
  for (const PlanePoint& point : points) {
    low = std::min(low, static_cast<double>(point.normal));
    high = std::max(high, static_cast<double>(point.normal));
    shear = std::max(shear, std::abs(static_cast<double>(point.shear)));
  }
  const double middle = 0.5 * low + 0.5 * high;
  double halfSide = std::max(0.5 * (high - low), shear);
  // A single point (three equal principal values) has no size of its own:
  // its distance from the origin gives the plot one.
  if (halfSide == 0.0) halfSide = middle != 0.0 ? std::abs(middle) : 1.0;
  const double half = halfSide * (1.0 + margin);
  Window window{middle - half, middle + half, -half, half};
  const double width = window.normalHigh - window.normalLow;
  if (window.normalLow > 0.0 && window.normalLow <= originReach * width) window.normalLow = 0.0;
  if (window.normalHigh < 0.0 && -window.normalHigh <= originReach * width) {
    window.normalHigh = 0.0;
  }
  return window;
}

PlotMapping::PlotMapping(const Window& window, double left, double top, double width)
    : window_(window),
      left_(left),
      top_(top),
      scale_(width / (window.normalHigh - window.normalLow)) {}

double TickStep::times(double multiple) const {
  // Read back from its decimal form, a multiple is the double nearest to the
  // exact decimal value (3 times 0.1 is the double of 0.3), which a division
  // by an inexact power of ten such as 1e30 would not give.
  std::array<char, 64> text{};
  char* const last = text.data() + text.size();
  char* end = writeReal(text.data(), last, multiple * mantissa, NumberForm::fixed, 0);
  *end++ = 'e';
  end = writeInteger(end, last, exponent);
  double value = 0;
  readReal(text.data(), end, value);
  return value;
}

TickStep TickStep::next() const {
  switch (mantissa) {
    case 1: return {2, exponent};
    case 2: return {5, exponent};
    default: return {1, exponent + 1};
  }
}

TickStep tickStepAtLeast(double minimum) {
  // The logarithm may land a decade off near powers of ten: start below and climb.
  TickStep step{1, static_cast<int>(std::floor(std::log10(minimum))) - 1};
  while (step.value() < minimum) step = step.next();
  return step;
}

Ticks ticksWithin(double low, double high, TickStep step) {
  const double size = step.value();
  const double first = std::ceil(low / size);
  const auto count = static_cast<long long>(std::floor(high / size) - first) + 1;
  Ticks ticks;
  for (long long index = 0; index < count; ++index) {
    ticks.values.push_back(step.times(first + static_cast<double>(index)));
  }
  const double largest = std::max(std::abs(low), std::abs(high));
  const int leading = static_cast<int>(std::floor(std::log10(largest)));
  ticks.scientific = leading < lowestFixedExponent || leading > highestFixedExponent;
  ticks.decimals = std::clamp((ticks.scientific ? leading : 0) - step.exponent, 0, 16);
  return ticks;
}

}  // namespace tensor3d::mohr
