#include "mohr/svg_principal_values.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "mohr/label_rows.hpp"
#include "mohr/panel_layout.hpp"
#include "mohr/picture_texts.hpp"
#include "mohr/svg_element.hpp"
#include "report/principal_fields.hpp"

namespace tensor3d::mohr {
namespace {

constexpr double markRadius = 3.5;
constexpr double labelGap = 8;
constexpr double firstRowBelowPlot = 22;

std::string withUnits(std::string text, std::string_view units) {
  if (!units.empty()) {
    text += ' ';
    text += units;
  }
  return text;
}

void appendMark(std::string& out, std::string_view cssClass, double x, double y) {
  Element(out, "circle")
      .attribute("class", cssClass)
      .attribute("cx", x)
      .attribute("cy", y)
      .attribute("r", markRadius)
      .end();
}

}  // namespace

double appendPrincipalValues(std::string& out, const PlotMapping& mapping, double normalAxisY,
                             const Panel& panel, std::string_view units) {
  const std::string_view name = panel.quantity == TensorQuantity::Stress
                                    ? texts::stressPrincipalName
                                    : texts::strainPrincipalName;
  std::array<std::string, 3> labels;
  std::array<double, 3> xs{};
  std::array<Extent, 3> extents{};
  PathData guides;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    std::string label(name);
    label += static_cast<char>('1' + i);
    label += texts::equals;
    label += principalValueDigits(panel.quantity == TensorQuantity::Strain, panel.principal[i]);
    labels[i] = withUnits(std::move(label), units);
    xs[i] = mapping.x(panel.principal[i]);
    const double half = 0.5 * layout::estimatedWidth(labels[i], layout::labelFontSize);
    const double centre =
        std::clamp(xs[i], layout::textLeft + half, layout::pictureWidth - layout::textLeft - half);
    extents[i] = {centre - half, centre + half};
    guides.moveTo(xs[i], normalAxisY).lineTo(xs[i], mapping.bottom());
  }
  Element(out, "path").attribute("class", "guide").attribute("d", guides.text()).end();
  const std::vector<int> rows = stackedRows(extents, labelGap);
  double lowest = 0;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    appendMark(out, "principal-mark", xs[i], normalAxisY);
    const double baseline = mapping.bottom() + firstRowBelowPlot + rows[i] * layout::lineHeight;
    appendText(out, 0.5 * (extents[i].left + extents[i].right), baseline, "principal-label mid",
               labels[i]);
    lowest = std::max(lowest, baseline);
  }
  return lowest;
}

TextBox appendExtremeShear(std::string& out, const PlotMapping& mapping, const MohrCircle& outer,
                           const Panel& panel, std::string_view units) {
  const double x = mapping.x(outer.centre);
  const double y = mapping.y(outer.radius);
  appendMark(out, "extreme-mark", x, y);
  std::string label = symbolText(panel.quantity == TensorQuantity::Stress ? texts::stressExtreme
                                                                          : texts::strainExtreme);
  label += texts::equals;
  label += extremeShearDigits(panel.extremeShear);
  const PlacedText placed{x, y - 3 * markRadius, TextAnchor::Middle, withUnits(label, units)};
  appendPlacedText(out, "extreme-label", placed);
  return textBox(placed, layout::labelFontSize);
}

}  // namespace tensor3d::mohr
