#include "mohr/svg_circles.hpp"

#include <array>

#include "mohr/svg_element.hpp"
#include "mohr/svg_number.hpp"

namespace tensor3d::mohr {
namespace {

std::array<MohrCircle, 3> inDrawingOrder(const MohrCircles& circles) {
  return {circles.outer, circles.upper, circles.lower};
}

void appendNumbers(std::string& path, std::initializer_list<double> numbers) {
  for (const double number : numbers) {
    path += ' ';
    appendCoordinate(path, number);
  }
}

// Two half-circle arcs: a single arc cannot close on its own start.
void appendCirclePath(std::string& path, double cx, double cy, double r) {
  path += 'M';
  appendNumbers(path, {cx - r, cy});
  path += 'A';
  appendNumbers(path, {r, r, 0, 1, 0, cx + r, cy});
  path += 'A';
  appendNumbers(path, {r, r, 0, 1, 0, cx - r, cy});
  path += 'Z';
}

}  // namespace

void appendAdmissibleRegion(std::string& out, const PlotMapping& mapping,
                            const MohrCircles& circles) {
  std::string path;
  for (const MohrCircle& circle : inDrawingOrder(circles)) {
    appendCirclePath(path, mapping.x(circle.centre), mapping.y(0.0), mapping.length(circle.radius));
  }
  Element(out, "path")
      .attribute("class", "admissible-region")
      .attribute("fill-rule", "evenodd")
      .attribute("d", path)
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
