#include "mohr/svg_axes.hpp"

#include <algorithm>
#include <cmath>

#include "mohr/panel_layout.hpp"
#include "mohr/svg_element.hpp"
#include "mohr/svg_number.hpp"

namespace tensor3d::mohr {
namespace {

constexpr int mostTicks = 10;
constexpr double tickLabelGap = 14;
constexpr double tickLength = 4;

std::string tickLabel(double value, const Ticks& ticks) {
  std::string label;
  appendWithDecimals(label, value, ticks.scientific, ticks.decimals);
  return label;
}

double widestLabel(const Ticks& ticks) {
  double widest = 0;
  for (const double value : ticks.values) {
    widest =
        std::max(widest, layout::estimatedWidth(tickLabel(value, ticks), layout::tickFontSize));
  }
  return widest;
}

void appendPath(std::string& out, std::string_view cssClass, const PathData& path) {
  Element(out, "path").attribute("class", cssClass).attribute("d", path.text()).end();
}

}  // namespace

Axes chooseAxes(const PlotMapping& mapping) {
  const Window& window = mapping.window();
  const bool originShown = window.normalLow <= 0.0 && window.normalHigh >= 0.0;
  Axes axes{{}, {}, originShown ? mapping.x(0.0) : mapping.left(), mapping.y(0.0)};
  TickStep step = tickStepAtLeast((window.normalHigh - window.normalLow) / mostTicks);
  for (;;) {
    axes.normal = ticksWithin(window.normalLow, window.normalHigh, step);
    if (widestLabel(axes.normal) + tickLabelGap <= mapping.length(step.value())) break;
    step = step.next();
  }
  axes.shear = ticksWithin(window.shearLow, window.shearHigh, step);
  return axes;
}

void appendAxisLines(std::string& out, const PlotMapping& mapping, const Axes& axes) {
  PathData grid;
  PathData ticks;
  for (const double value : axes.normal.values) {
    const double x = mapping.x(value);
    grid.moveTo(x, mapping.top()).lineTo(x, mapping.bottom());
    ticks.moveTo(x, axes.normalAxisY - tickLength).lineTo(x, axes.normalAxisY + tickLength);
  }
  for (const double value : axes.shear.values) {
    const double y = mapping.y(value);
    grid.moveTo(mapping.left(), y).lineTo(mapping.right(), y);
    ticks.moveTo(axes.shearAxisX - tickLength, y).lineTo(axes.shearAxisX + tickLength, y);
  }
  appendPath(out, "grid", grid);
  Element(out, "rect")
      .attribute("class", "frame")
      .attribute("x", mapping.left())
      .attribute("y", mapping.top())
      .attribute("width", mapping.right() - mapping.left())
      .attribute("height", mapping.bottom() - mapping.top())
      .end();
  PathData lines;
  lines.moveTo(mapping.left(), axes.normalAxisY).lineTo(mapping.right(), axes.normalAxisY);
  lines.moveTo(axes.shearAxisX, mapping.top()).lineTo(axes.shearAxisX, mapping.bottom());
  appendPath(out, "axis", lines);
  appendPath(out, "tick", ticks);
}

std::vector<PlacedText> tickLabels(const PlotMapping& mapping, const Axes& axes) {
  std::vector<PlacedText> labels;
  const double below = axes.normalAxisY + tickLength + layout::tickFontSize;
  for (const double value : axes.normal.values) {
    const double x = mapping.x(value);
    // The label where the shear axis crosses steps aside to keep clear of it.
    const bool atShearAxis = std::abs(x - axes.shearAxisX) < 0.5;
    labels.push_back({atShearAxis ? x - tickLength : x, below,
                      atShearAxis ? TextAnchor::End : TextAnchor::Middle,
                      tickLabel(value, axes.normal)});
  }
  for (const double value : axes.shear.values) {
    if (value == 0.0) continue;  // the normal axis shows zero
    labels.push_back({axes.shearAxisX - tickLength - 2, mapping.y(value) + 4, TextAnchor::End,
                      tickLabel(value, axes.shear)});
  }
  return labels;
}

void appendAxisLabels(std::string& out, const PlotMapping& mapping, const Axes& axes,
                      const AxisTitles& titles) {
  for (const PlacedText& label : tickLabels(mapping, axes)) {
    appendPlacedText(out, "tick-label", label);
  }
  const double titleX = mapping.right() + 8;
  appendText(out, titleX, axes.normalAxisY + 5, "axis-title", titles.normal);
  std::string shear = titles.shear;
  if (!titles.units.empty()) {
    appendText(out, titleX, axes.normalAxisY + 5 + layout::lineHeight, "axis-units",
               "(" + titles.units + ")");
    shear += " (" + titles.units + ")";
  }
  appendText(out, axes.shearAxisX, mapping.top() - 10, "axis-title mid", shear);
}

}  // namespace tensor3d::mohr
