// The axes of a panel: grid, frame, axis lines with their ticks, tick labels
// and the axis symbols. Both axes share one tick step, as they share one scale.
#pragma once

#include <string>
#include <vector>

#include "mohr/mohr_geometry.hpp"
#include "mohr/text_box.hpp"

namespace tensor3d::mohr {

struct Axes {
  Ticks normal;
  Ticks shear;
  double shearAxisX;   // at normal zero when the plot holds it, else the left edge
  double normalAxisY;  // at shear zero
};

// The finest tick step whose labels along the normal axis keep apart.
Axes chooseAxes(const PlotMapping& mapping);

// Drawn under everything else.
void appendAxisLines(std::string& out, const PlotMapping& mapping, const Axes& axes);

// The numbers along both axes, where they are drawn; their font size is
// layout::tickFontSize.
std::vector<PlacedText> tickLabels(const PlotMapping& mapping, const Axes& axes);

struct AxisTitles {
  std::string normal;  // XML text
  std::string shear;
  std::string units;  // empty: none shown
};

// Drawn over everything else, with a halo, to stay legible across the circles.
void appendAxisLabels(std::string& out, const PlotMapping& mapping, const Axes& axes,
                      const AxisTitles& titles);

}  // namespace tensor3d::mohr
