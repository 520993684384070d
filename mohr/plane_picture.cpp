#include "mohr/plane_picture.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "mohr/plane_numbers.hpp"
#include "mohr/plane_view_texts.hpp"
#include "mohr/svg_element.hpp"
#include "mohr/svg_number.hpp"

namespace tensor3d::mohr {
namespace {

constexpr double width = 760;
constexpr double height = 700;
// The circle's part: its box, and the column of its values to the right.
constexpr double circleLeft = 60, circleRight = 470, circleTop = 90, circleBottom = 410;
constexpr double valuesLeft = 500;
// The elements' row: three cells, each with its element at the centre.
constexpr double cellTop = 440, cellWidth = width / 3;
constexpr double halfSide = 36, arrowGap = 5, arrowLength = 30, headLength = 8;

constexpr double radians = std::numbers::pi / 180;

struct Point {
  double x, y;
};

std::string_view styleSheet() {
  return "<style type=\"text/css\">\n"
         "text{font-family:sans-serif;font-size:13px;fill:#222}\n"
         ".title{font-size:17px;font-weight:bold}\n"
         ".note{font-size:11.5px;fill:#555}\n"
         ".mid{text-anchor:middle}\n"
         ".end{text-anchor:end}\n"
         ".halo{paint-order:stroke;stroke:#fff;stroke-width:3px;stroke-linejoin:round}\n"
         ".background{fill:#fff}\n"
         ".axis{fill:none;stroke:#333;stroke-width:1.2}\n"
         ".plane-mohr-circle{fill:none;stroke:#1f5a96;stroke-width:1.8}\n"
         ".diameter,.turned-axis{fill:none;stroke:#777;stroke-width:1;stroke-dasharray:4 3}\n"
         ".angle-arc{fill:none;stroke:#b03a2e;stroke-width:1.2}\n"
         ".face-point{fill:#e67e22;stroke:#7a3e06;stroke-width:0.8}\n"
         ".principal-mark{fill:#b03a2e}\n"
         ".element{fill:#f1f1f1;stroke:#333;stroke-width:1.2}\n"
         ".normal-arrow{fill:#b03a2e;stroke:#b03a2e;stroke-width:1.6}\n"
         ".shear-arrow{fill:#1f5a96;stroke:#1f5a96;stroke-width:1.6}\n"
         "</style>\n";
}

void line(std::string& out, std::string_view cssClass, Point from, Point to) {
  Element(out, "line")
      .attribute("class", cssClass)
      .attribute("x1", from.x)
      .attribute("y1", from.y)
      .attribute("x2", to.x)
      .attribute("y2", to.y)
      .end();
}

void dot(std::string& out, std::string_view cssClass, Point at, double radius) {
  Element(out, "circle")
      .attribute("class", cssClass)
      .attribute("cx", at.x)
      .attribute("cy", at.y)
      .attribute("r", radius)
      .end();
}

void label(std::string& out, Point at, std::string_view classes, std::string_view text) {
  appendText(out, at.x, at.y, classes, text);
}

// A line with a filled head at `to`.
void arrow(std::string& out, std::string_view cssClass, Point from, Point to) {
  line(out, cssClass, from, to);
  const double length = std::hypot(to.x - from.x, to.y - from.y);
  const double ux = (to.x - from.x) / length, uy = (to.y - from.y) / length;
  PathData head;
  head.moveTo(to.x, to.y)
      .lineTo(to.x - headLength * ux - headLength / 2 * uy,
              to.y - headLength * uy + headLength / 2 * ux)
      .lineTo(to.x - headLength * ux + headLength / 2 * uy,
              to.y - headLength * uy - headLength / 2 * ux)
      .close();
  Element(out, "path").attribute("class", cssClass).attribute("d", head.text()).end();
}

std::string named(std::string_view name, std::string_view value) {
  return joined({name, " = ", value});
}

// The circle: the normal value to the right, the shear downward, the
// origin in view; one scale for both.
class CircleMapping {
 public:
  explicit CircleMapping(const PlaneView& view)
      : low_(std::min(0.0, view.smaller)), mid_((circleTop + circleBottom) / 2) {
    const double across = std::max(view.larger, 0.0) - low_;
    const double room = circleRight - circleLeft - 100;
    const double byWidth = across > 0 ? room / across : 1;
    const double byHeight =
        view.radius > 0 ? (circleBottom - circleTop - 40) / (2 * view.radius) : byWidth;
    scale_ = std::min(byWidth, byHeight);
    left_ = circleLeft + 40 + (room - across * scale_) / 2;
  }
  [[nodiscard]] Point at(double normal, double shear) const {
    return {left_ + (normal - low_) * scale_, mid_ + shear * scale_};
  }
  [[nodiscard]] double length(double value) const { return value * scale_; }

 private:
  double low_, mid_, scale_ = 1, left_ = 0;
};

void drawCircle(std::string& out, const PlaneView& view, const PlaneFaces& turned,
                const texts::PlaneSymbols& s) {
  const CircleMapping map(view);
  const Point origin = map.at(0, 0);
  line(out, "axis", {circleLeft, origin.y}, {circleRight, origin.y});
  line(out, "axis", {origin.x, circleTop}, {origin.x, circleBottom});
  label(out, {circleRight - 4, origin.y - 6}, "", s.normalAxis);
  label(out, {origin.x + 6, circleBottom - 4}, "", joined({s.shearAxis, " (+ hacia abajo)"}));
  const Point centre = map.at(view.centre, 0);
  const double radius = map.length(view.radius);
  if (radius > 0) {
    Element(out, "circle")
        .attribute("class", "plane-mohr-circle")
        .attribute("cx", centre.x)
        .attribute("cy", centre.y)
        .attribute("r", radius)
        .end();
  }
  const Point x = map.at(view.axes.normalX, view.axes.shear);
  const Point y = map.at(view.axes.normalY, -view.axes.shear);
  line(out, "diameter", x, y);
  dot(out, "principal-mark circle-centre", centre, 3);
  label(out, {centre.x + 4, centre.y + 15}, "halo", texts::centreName);
  for (const auto& [point, value] : {std::pair{map.at(view.larger, 0), view.larger},
                                     std::pair{map.at(view.smaller, 0), view.smaller}}) {
    dot(out, "principal-mark", point, 3.5);
    // Below the axis, outside the circle; one label for a point circle.
    const bool larger = value == view.larger;
    if (!larger && radius == 0) continue;
    label(out, {point.x + (larger ? 4 : -4), point.y + 17}, larger ? "halo" : "end halo",
          named(larger ? s.larger : s.smaller, planeValueText(view, value)));
  }
  if (view.angles) {
    // 2 theta_p, from X to sigma_1: on this circle the screen's angle of X
    // from the centre is 2 theta_p itself.
    const double twice = 2 * view.angles->principal;
    const double r = std::max(radius * 0.35, 14.0);
    const Point from{centre.x + r * std::cos(twice * radians),
                     centre.y + r * std::sin(twice * radians)};
    std::string d = "M";
    appendCoordinate(d, from.x);
    d += ' ';
    appendCoordinate(d, from.y);
    d += " A";
    appendCoordinate(d, r);
    d += ' ';
    appendCoordinate(d, r);
    d += twice > 0 ? " 0 0 0 " : " 0 0 1 ";
    appendCoordinate(d, centre.x + r);
    d += ' ';
    appendCoordinate(d, centre.y);
    Element(out, "path").attribute("class", "angle-arc").attribute("d", d).end();
    const double middle = twice / 2 * radians;
    label(out, {centre.x + (r + 22) * std::cos(middle), centre.y + (r + 18) * std::sin(middle)},
          "mid halo", joined({texts::twiceThetaP, angleText(twice), texts::degree}));
  }
  const Point turnedPoint = map.at(turned.normalX, turned.shear);
  dot(out, "face-point turned-face", turnedPoint, 3.5);
  label(out, {turnedPoint.x + 7, turnedPoint.y + 14}, "halo", texts::turnedFace);
  dot(out, "face-point face-x", x, 4.5);
  dot(out, "face-point face-y", y, 4.5);
  label(out, {x.x + 8, x.y - 6}, "halo", texts::faceX);
  label(out, {y.x + 8, y.y - 6}, "halo", texts::faceY);
}

void drawValues(std::string& out, const PlaneView& view, const texts::PlaneSymbols& s) {
  double top = circleTop + 10;
  const auto row = [&](const std::string& text) {
    label(out, {valuesLeft, top}, "", text);
    top += 22;
  };
  row(joined({texts::faceX, " = (", planeValueText(view, view.axes.normalX), ", ",
              planeValueText(view, view.axes.shear), ")"}));
  row(joined({texts::faceY, " = (", planeValueText(view, view.axes.normalY), ", ",
              planeValueText(view, -view.axes.shear), ")"}));
  row(named(texts::centreName, planeValueText(view, view.centre)));
  row(joined({texts::radiusName, planeValueText(view, view.radius)}));
  row(named(s.larger, planeValueText(view, view.larger)));
  row(named(s.smaller, planeValueText(view, view.smaller)));
  if (view.angles) {
    row(joined({texts::thetaP, angleText(view.angles->principal), texts::degree}));
    row(joined({texts::thetaS, angleText(view.angles->shear), texts::degree}));
  } else {
    row(joined({texts::thetaP, texts::undefinedAngle}));
    row(joined({texts::thetaS, texts::undefinedAngle}));
  }
}

// One element turned by `degrees` in the cell whose left edge is `left`:
// the square, the x' axis, the arrows of the faces (a normal value pointing
// out when positive; a positive shear along +y' on the face +x'), and the
// faces' values under it.
void drawElement(std::string& out, const PlaneView& view, double left, double degrees,
                 const std::string& caption, const texts::PlaneSymbols& s) {
  const PlaneFaces faces = facesTurnedBy(view, degrees);
  const Point centre{left + cellWidth / 2, cellTop + 115};
  const double c = std::cos(degrees * radians), sn = std::sin(degrees * radians);
  // Local (u along x', v along y', v upward) to the page.
  const auto at = [&](double u, double v) {
    return Point{centre.x + u * c - v * sn, centre.y - (u * sn + v * c)};
  };
  label(out, {centre.x, cellTop + 14}, "mid", caption);
  PathData square;
  square.moveTo(at(-halfSide, -halfSide).x, at(-halfSide, -halfSide).y)
      .lineTo(at(halfSide, -halfSide).x, at(halfSide, -halfSide).y)
      .lineTo(at(halfSide, halfSide).x, at(halfSide, halfSide).y)
      .lineTo(at(-halfSide, halfSide).x, at(-halfSide, halfSide).y)
      .close();
  Element(out, "path").attribute("class", "element").attribute("d", square.text()).end();
  line(out, "turned-axis", centre, at(halfSide * 0.9, 0));
  label(out, at(halfSide * 0.55, 8), "mid", texts::turnedAxis);
  const std::string shearText = planeValueText(view, faces.shear);
  const std::string normals[2] = {planeValueText(view, faces.normalX),
                                  planeValueText(view, faces.normalY)};
  const double start = halfSide + arrowGap, end = start + arrowLength;
  for (int face = 0; face < 2; ++face) {
    const double value = face == 0 ? faces.normalX : faces.normalY;
    // The local point of the face's outward normal at `d` from the centre.
    const auto out_ = [&](double d, double sideways, double sign) {
      return face == 0 ? at(sign * d, sign * sideways) : at(-sign * sideways, sign * d);
    };
    if (normals[face] != "0") {
      for (const double sign : {1.0, -1.0}) {
        const bool tension = value > 0;
        arrow(out, "normal-arrow", out_(tension ? start : end, 0, sign),
              out_(tension ? end : start, 0, sign));
      }
    }
    if (shearText != "0") {
      for (const double sign : {1.0, -1.0}) {
        // Positive shear: along +y' on +x' and along +x' on +y'.
        const double along = (faces.shear > 0 ? 1 : -1) * (face == 0 ? 1 : -1) * arrowLength / 2;
        arrow(out, "shear-arrow", out_(halfSide + arrowGap, -along, sign),
              out_(halfSide + arrowGap, along, sign));
      }
    }
  }
  double top = cellTop + 205;
  for (const std::string& text : {named(s.turnedX, normals[0]), named(s.turnedY, normals[1]),
                                  named(s.turnedShear, shearText)}) {
    label(out, {centre.x, top}, "mid", text);
    top += 18;
  }
}

}  // namespace

std::string planePicture(const PlaneView& view, double thetaDegrees) {
  const texts::PlaneSymbols& s =
      view.quantity == TensorQuantity::Stress ? texts::stressSymbols : texts::strainSymbols;
  const bool stress = view.quantity == TensorQuantity::Stress;
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  std::string box = "0 0 ";
  appendCoordinate(box, width);
  box += ' ';
  appendCoordinate(box, height);
  Element(out, "svg")
      .attribute("xmlns", "http://www.w3.org/2000/svg")
      .attribute("version", "1.1")
      .attribute("width", width)
      .attribute("height", height)
      .attribute("viewBox", box)
      .attribute("font-family", "sans-serif")
      .open();
  const std::string_view title = stress ? texts::stressPlaneTitle : texts::strainPlaneTitle;
  Element(out, "title").endWithContent(title);
  out += styleSheet();
  Element(out, "rect")
      .attribute("class", "background")
      .attribute("width", width)
      .attribute("height", height)
      .end();
  label(out, {20, 30}, "title", title);
  label(out, {20, 54}, "note", stress ? texts::stressConvention : texts::strainConvention);
  label(out, {20, 70}, "note", texts::rotationSense);
  const PlaneFaces turned = facesTurnedBy(view, thetaDegrees);
  Element(out, "g").attribute("class", "plane-circle").open();
  drawCircle(out, view, turned, s);
  drawValues(out, view, s);
  closeElement(out, "g");
  Element(out, "g").attribute("class", "plane-elements").open();
  drawElement(out, view, 0, 0, std::string(texts::thetaZero), s);
  if (view.angles) {
    drawElement(out, view, cellWidth, view.angles->principal,
                joined({texts::thetaP, angleText(view.angles->principal), texts::degree}), s);
  } else {
    label(out, {cellWidth * 1.5, cellTop + 115}, "mid note",
          joined({texts::thetaP, texts::undefinedAngle}));
  }
  drawElement(out, view, 2 * cellWidth, thetaDegrees,
              joined({texts::theta, angleText(thetaDegrees), texts::degree}), s);
  closeElement(out, "g");
  closeElement(out, "svg");
  return out;
}

}  // namespace tensor3d::mohr
