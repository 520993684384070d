#include "mohr/svg_points.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "mohr/picture_texts.hpp"
#include "mohr/point_label_places.hpp"
#include "mohr/svg_element.hpp"
#include "mohr/svg_number.hpp"
#include "textio/number_fields.hpp"

namespace tensor3d::mohr {
namespace {

constexpr double pointRadius = 4;

}  // namespace

void appendPlanePoints(std::string& out, const PlotMapping& mapping,
                       std::span<const PlanePoint> points, std::span<const TextBox> keepClearOf) {
  std::vector<LabelledSpot> labels;
  for (const PlanePoint& point : points) {
    const double x = mapping.x(point.normal);
    const double y = mapping.y(point.shear);
    Element(out, "circle")
        .attribute("class", "plane-point")
        .attribute("cx", x)
        .attribute("cy", y)
        .attribute("r", pointRadius)
        .end();
    auto sameSpot = std::find_if(labels.begin(), labels.end(), [&](const LabelledSpot& label) {
      return std::abs(label.x - x) < 1 && std::abs(label.y - y) < 1;
    });
    if (sameSpot == labels.end()) {
      sameSpot = labels.insert(labels.end(), {x, y, {}});
    } else {
      sameSpot->text += texts::listSeparator;
    }
    if (point.name.empty()) {
      appendInteger(sameSpot->text, point.caseNumber);
    } else {
      sameSpot->text += point.name;
    }
  }
  for (const PlacedText& label : pointLabelPlaces(labels, keepClearOf)) {
    appendPlacedText(out, "point-label", label);
  }
}

std::vector<std::string> pointlessNotes(std::span<const PointlessCase> pointless) {
  constexpr std::array<std::pair<PointlessCause, std::string_view>, 3> causes = {{
      {PointlessCause::ZeroLength, texts::zeroLengthNote},
      {PointlessCause::OutOfRange, texts::outOfRangeNote},
      {PointlessCause::OtherFrame, texts::otherFrameNote},
  }};
  std::vector<std::string> notes;
  for (const auto& [cause, caption] : causes) {
    std::vector<std::int32_t> cases;
    for (const PointlessCase& entry : pointless) {
      if (entry.cause == cause) cases.push_back(entry.caseNumber);
    }
    if (cases.empty()) continue;
    std::string note(caption);
    note += cases.size() == 1 ? texts::oneCase : texts::severalCases;
    for (std::size_t i = 0; i < cases.size(); ++i) {
      if (i > 0) note += texts::listSeparator;
      appendInteger(note, cases[i]);
    }
    notes.push_back(std::move(note));
  }
  return notes;
}

}  // namespace tensor3d::mohr
