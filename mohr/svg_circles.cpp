#include "mohr/svg_circles.hpp"

#include <array>

#include "mohr/svg_element.hpp"

namespace tensor3d::mohr {
namespace {

std::array<MohrCircle, 3> inDrawingOrder(const MohrCircles& circles) {
  return {circles.outer, circles.upper, circles.lower};
}

}  // namespace

void appendAdmissibleRegion(std::string& out, const PlotMapping& mapping,
                            const MohrCircles& circles) {
  PathData path;
  for (const MohrCircle& circle : inDrawingOrder(circles)) {
    // Two half circles: a single arc cannot end where it starts.
    const double r = mapping.length(circle.radius);
    const double left = mapping.x(circle.centre) - r;
    const double right = mapping.x(circle.centre) + r;
    path.moveTo(left, mapping.y(0.0)).halfCircleTo(r, right, mapping.y(0.0));
    path.halfCircleTo(r, left, mapping.y(0.0)).close();
  }
  Element(out, "path")
      .attribute("class", "admissible-region")
      .attribute("fill-rule", "evenodd")
      .attribute("d", path.text())
      .end();
}

void appendCircles(std::string& out, const PlotMapping& mapping, const MohrCircles& circles) {
  for (const MohrCircle& circle : inDrawingOrder(circles)) {
    Element(out, "circle")
        .attribute("class", "mohr-circle")
        .attribute("cx", mapping.x(circle.centre))
        .attribute("cy", mapping.y(0.0))
        .attribute("r", mapping.length(circle.radius))
        .end();
  }
}

}  // namespace tensor3d::mohr
