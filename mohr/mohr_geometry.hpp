// Where things go in a Mohr plot: the circles, the part of the (normal,
// shear) plane that is shown, its mapping to panel pixels, and tick steps.
// Everything is double precision: the squares and spans of single-precision
// values up to 3.4e38 and down to 1e-45 stay finite and nonzero there.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "mohr/mohr_model.hpp"

namespace tensor3d::mohr {

struct MohrCircle {
  double centre;  // on the normal axis
  double radius;
};

struct MohrCircles {
  MohrCircle outer;  // through lambda1 and lambda3
  MohrCircle upper;  // through lambda1 and lambda2
  MohrCircle lower;  // through lambda2 and lambda3
};

MohrCircles mohrCircles(const std::array<float, 3>& principal);

// The rectangle of the (normal, shear) plane a panel shows.
struct Window {
  double normalLow;
  double normalHigh;
  double shearLow;
  double shearHigh;
};

// Covers the outer circle and every point with a margin; the shear range is
// symmetric about zero and never wider than the normal range. When the origin
// lies just outside, the normal range is stretched to reach it, so that the
// plot keeps its origin whenever that costs little room.
Window plotWindow(const MohrCircles& circles, std::span<const PlanePoint> points);

// A window drawn `width` pixels wide with its top left corner at (left, top),
// one scale for both axes so that circles stay round; y grows downwards.
class PlotMapping {
 public:
  PlotMapping(const Window& window, double left, double top, double width);

  [[nodiscard]] double x(double normal) const {
    return left_ + (normal - window_.normalLow) * scale_;
  }
  [[nodiscard]] double y(double shear) const { return top_ + (window_.shearHigh - shear) * scale_; }
  [[nodiscard]] double length(double span) const { return span * scale_; }
  [[nodiscard]] double scale() const { return scale_; }
  [[nodiscard]] double left() const { return left_; }
  [[nodiscard]] double top() const { return top_; }
  [[nodiscard]] double right() const { return x(window_.normalHigh); }
  [[nodiscard]] double bottom() const { return y(window_.shearLow); }
  [[nodiscard]] const Window& window() const { return window_; }

 private:
  Window window_;
  double left_;
  double top_;
  double scale_;
};

// A tick spacing of mantissa times ten to the power exponent, mantissa 1, 2 or 5.
struct TickStep {
  int mantissa;
  int exponent;

  // `multiple` (a whole number) times the step, correctly rounded.
  [[nodiscard]] double times(double multiple) const;
  [[nodiscard]] double value() const { return times(1.0); }
  [[nodiscard]] TickStep next() const;
};

// The smallest step that is at least `minimum` (positive and finite).
TickStep tickStepAtLeast(double minimum);

struct Ticks {
  std::vector<double> values;  // the multiples of the step within the range, ascending
  // How labels show them, all alike and with enough decimals to tell
  // neighbours apart: fixed-point for moderate magnitudes, otherwise
  // scientific with the decimals in the mantissa.
  bool scientific;
  int decimals;
};

// `low` is below `high`, and the range holds a modest number of steps.
Ticks ticksWithin(double low, double high, TickStep step);

}  // namespace tensor3d::mohr
