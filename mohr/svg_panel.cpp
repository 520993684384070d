#include "mohr/svg_panel.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "mohr/envelope_geometry.hpp"
#include "mohr/mohr_geometry.hpp"
#include "mohr/panel_layout.hpp"
#include "mohr/picture_texts.hpp"
#include "mohr/svg_axes.hpp"
#include "mohr/svg_circles.hpp"
#include "mohr/svg_derived_table.hpp"
#include "mohr/svg_element.hpp"
#include "mohr/svg_envelopes.hpp"
#include "mohr/svg_factor_table.hpp"
#include "mohr/svg_legend.hpp"
#include "mohr/svg_points.hpp"
#include "mohr/svg_principal_values.hpp"
#include "mohr/svg_text.hpp"
#include "mohr/text_box.hpp"

namespace tensor3d::mohr {
namespace {

constexpr double noteSpacing = 8;

// Stress units without their blank padding; strains have none.
std::string unitsOf(const Panel& panel) {
  if (panel.quantity == TensorQuantity::Strain) return {};
  std::string_view units = panel.unitsText;
  units = units.substr(0, units.find_last_not_of(' ') + 1);
  return xmlTextFromBytes(units);
}

void appendTitles(std::string& out, const Panel& panel, const std::string& units) {
  std::string title(panel.quantity == TensorQuantity::Stress ? texts::stressTitle
                                                             : texts::strainTitle);
  if (!units.empty()) title += " (" + units + ")";
  appendText(out, layout::textLeft, layout::titleBaseline, "title", title);
  appendText(out, layout::textLeft, layout::subtitleBaseline, "subtitle",
             panel.pass == 2 ? texts::secondPassSubtitle : texts::firstPassSubtitle);
}

AxisTitles axisTitles(TensorQuantity quantity, const std::string& units) {
  const bool stress = quantity == TensorQuantity::Stress;
  return {symbolText(stress ? texts::stressNormal : texts::strainNormal),
          symbolText(stress ? texts::stressShear : texts::strainShear), units};
}

// Envelopes belong to the stress plane.
Envelopes envelopesOver(const Panel& panel) {
  if (!panel.failure || panel.quantity != TensorQuantity::Stress) return {};
  return envelopesOf(panel.failure->strengths);
}

}  // namespace

PanelDrawing drawPanel(const Panel& panel) {
  const std::string units = unitsOf(panel);
  const MohrCircles circles = mohrCircles(panel.principal);
  const Envelopes envelopes = envelopesOver(panel);
  const PlotMapping mapping(windowWithEnvelopes(plotWindow(circles, panel.points), envelopes),
                            layout::plotLeft, layout::plotTop, layout::plotWidth);
  const Axes axes = chooseAxes(mapping);
  std::string out;
  appendTitles(out, panel, units);
  appendAdmissibleRegion(out, mapping, circles);
  appendAxisLines(out, mapping, axes);
  appendCircles(out, mapping, circles);
  if (!envelopes.lines.empty()) {
    appendEnvelopes(out, mapping, envelopes, "envelopes-" + std::to_string(panel.pass));
  }
  double bottom = appendPrincipalValues(out, mapping, axes.normalAxisY, panel, units);
  std::vector<TextBox> otherLabels = {
      appendExtremeShear(out, mapping, circles.outer, panel, units)};
  for (const PlacedText& label : tickLabels(mapping, axes)) {
    otherLabels.push_back(textBox(label, layout::tickFontSize));
  }
  appendPlanePoints(out, mapping, panel.points, otherLabels);
  appendAxisLabels(out, mapping, axes, axisTitles(panel.quantity, units));
  double spacing = noteSpacing;
  for (const std::string& note : pointlessNotes(panel.pointless)) {
    bottom += layout::lineHeight + spacing;
    spacing = 0;
    appendText(out, layout::textLeft, bottom, "note", note);
  }
  double tableBottom = appendDerivedTable(out, panel, units, layout::plotTop);
  if (panel.failure) tableBottom = appendFactorTable(out, *panel.failure, envelopes, tableBottom);
  const bool namedPoints = !panel.points.empty() && !panel.points.front().name.empty();
  bottom = std::max(bottom, appendLegend(out, panel.quantity, tableBottom, namedPoints));
  return {std::move(out), std::ceil(bottom + layout::bottomPadding)};
}

}  // namespace tensor3d::mohr
