#include "mohr/svg_points.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "mohr/picture_texts.hpp"
#include "mohr/svg_element.hpp"
#include "mohr/svg_number.hpp"

namespace tensor3d::mohr {
namespace {

constexpr double pointRadius = 4;
constexpr double labelOffset = 6;

struct PointLabel {
  double x;
  double y;
  std::string text;
};

}  // namespace

void appendPlanePoints(std::string& out, const PlotMapping& mapping,
                       std::span<const PlanePoint> points) {
  std::vector<PointLabel> labels;
  for (const PlanePoint& point : points) {
    const double x = mapping.x(point.normal);
    const double y = mapping.y(point.shear);
    Element(out, "circle")
        .attribute("class", "plane-point")
        .attribute("cx", x)
        .attribute("cy", y)
        .attribute("r", pointRadius)
        .end();
    auto sameSpot = std::find_if(labels.begin(), labels.end(), [&](const PointLabel& label) {
      return std::abs(label.x - x) < 1 && std::abs(label.y - y) < 1;
    });
    if (sameSpot == labels.end()) {
      sameSpot = labels.insert(labels.end(), {x, y, {}});
    } else {
      sameSpot->text += texts::listSeparator;
    }
    appendInteger(sameSpot->text, point.caseNumber);
  }
  for (const PointLabel& label : labels) {
    appendText(out, label.x + labelOffset, label.y - labelOffset, "point-label halo", label.text);
  }
}

std::string withoutPointNote(std::span<const std::int32_t> cases) {
  if (cases.empty()) return {};
  std::string note(texts::withoutPoint);
  note += cases.size() == 1 ? texts::oneCase : texts::severalCases;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    if (i > 0) note += texts::listSeparator;
    appendInteger(note, cases[i]);
  }
  return note;
}

}  // namespace tensor3d::mohr
