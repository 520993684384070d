#include "mohr/plane_numbers.hpp"

#include <algorithm>
#include <cmath>

#include "mohr/svg_number.hpp"

namespace tensor3d::mohr {
namespace {

// Below this part of the view's largest magnitude a value is rounding: the
// shear of the element at theta_p, the sines of right angles.
constexpr double roundingPart = 1e-12;

}  // namespace

std::string planeValueText(const PlaneView& view, double value) {
  const double largest = std::max(
      {std::fabs(view.axes.normalX), std::fabs(view.axes.normalY), std::fabs(view.radius)});
  std::string text;
  appendSignificant(text, std::fabs(value) <= roundingPart * largest ? 0.0 : value, 5);
  return text;
}

std::string substitutedText(const PlaneView& view, double value) {
  const std::string text = planeValueText(view, value);
  return text.front() == '-' ? "(" + text + ")" : text;
}

std::string angleText(double degrees) {
  std::string text;
  appendWithDecimals(text, degrees, false, 2);
  return text;
}

std::string joined(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (const std::string_view part : parts) text += part;
  return text;
}

}  // namespace tensor3d::mohr
