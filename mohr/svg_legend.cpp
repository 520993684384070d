#include "mohr/svg_legend.hpp"

#include "mohr/panel_layout.hpp"
#include "mohr/picture_texts.hpp"
#include "mohr/svg_element.hpp"

namespace tensor3d::mohr {
namespace {

constexpr double swatchSize = 10;

}  // namespace

double appendLegend(std::string& out, TensorQuantity quantity, double top, bool namedPoints) {
  const double swatchX = layout::tableLeft;
  const double textX = layout::tableLeft + 2 * swatchSize;
  double y = top + 2 * layout::rowHeight;
  Element(out, "rect")
      .attribute("class", "legend-region")
      .attribute("x", swatchX)
      .attribute("y", y - swatchSize)
      .attribute("width", swatchSize)
      .attribute("height", swatchSize)
      .end();
  appendText(out, textX, y, "legend", texts::legendRegion);
  const auto markEntry = [&](std::string_view cssClass, std::string_view text) {
    y += layout::rowHeight;
    Element(out, "circle")
        .attribute("class", cssClass)
        .attribute("cx", swatchX + 0.5 * swatchSize)
        .attribute("cy", y - 0.5 * swatchSize)
        .attribute("r", 0.4 * swatchSize)
        .end();
    appendText(out, textX, y, "legend", text);
  };
  const bool stress = quantity == TensorQuantity::Stress;
  if (namedPoints) {
    markEntry("legend-point", stress ? texts::stressLegendAxis : texts::strainLegendAxis);
  } else {
    markEntry("legend-point", stress ? texts::stressLegendPoint : texts::strainLegendPoint);
  }
  markEntry("legend-principal", texts::legendPrincipal);
  return y;
}

}  // namespace tensor3d::mohr
