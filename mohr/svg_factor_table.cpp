#include "mohr/svg_factor_table.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include "criteria/criteria_texts.hpp"
#include "mohr/envelope_texts.hpp"
#include "mohr/panel_layout.hpp"
#include "mohr/svg_element.hpp"
#include "mohr/svg_envelopes.hpp"
#include "mohr/svg_number.hpp"
#include "mohr/svg_table_heading.hpp"

namespace tensor3d::mohr {
namespace {

constexpr int shownDigits = 6;
constexpr double footnoteHeight = 15;
constexpr double footnoteFontSize = 10.5;
constexpr double reasonIndent = 10;
constexpr double swatchLength = 16;

// Greedy word wrap to the width of the table column.
std::vector<std::string> wrapped(std::string_view text, double width) {
  std::vector<std::string> lines;
  std::string line;
  while (!text.empty()) {
    const std::size_t blank = text.find(' ');
    const std::string_view word = text.substr(0, blank);
    const std::string candidate = line.empty() ? std::string(word) : line + ' ' + std::string(word);
    if (!line.empty() && layout::estimatedWidth(candidate, footnoteFontSize) > width) {
      lines.push_back(line);
      line = std::string(word);
    } else {
      line = candidate;
    }
    text = blank == std::string_view::npos ? std::string_view{} : text.substr(blank + 1);
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::string_view envelopeName(EnvelopeKind kind) {
  switch (kind) {
    case EnvelopeKind::tresca: return criteria::criterionName(criteria::Criterion::tresca);
    case EnvelopeKind::tensionCutOff: return texts::tensionCutOff;
    case EnvelopeKind::compressionCutOff: return texts::compressionCutOff;
    case EnvelopeKind::coulombMohr:
      return criteria::criterionName(criteria::Criterion::coulombMohr);
    case EnvelopeKind::mohrCoulomb:
      return criteria::criterionName(criteria::Criterion::mohrCoulomb);
  }
  return {};
}

double appendSwatch(std::string& out, double y, const EnvelopeStroke& stroke,
                    std::string_view name) {
  y += layout::rowHeight;
  Element line(out, "line");
  line.attribute("class", stroke.cssClass)
      .attribute("x1", layout::tableLeft)
      .attribute("y1", y - 4)
      .attribute("x2", layout::tableLeft + swatchLength)
      .attribute("y2", y - 4)
      .attribute("stroke", stroke.colour)
      .attribute("stroke-width", 1.6);
  if (!stroke.dashes.empty()) line.attribute("stroke-dasharray", stroke.dashes);
  line.end();
  appendText(out, layout::tableLeft + swatchLength + 6, y, "legend", name);
  return y;
}

}  // namespace

std::string factorText(const criteria::SafetyFactor& factor) {
  std::string text;
  if (factor.value) {
    appendSignificant(text, *factor.value, shownDigits);
  } else {
    text = texts::noFactor;
  }
  return text;
}

double appendFactorTable(std::string& out, const FailureCriteria& failure,
                         const Envelopes& envelopes, double top) {
  const PassCriteria& assessed = failure.assessed;
  double y = appendTableHeading(out, top + layout::rowHeight + 8, texts::factorsHeading);
  for (const criteria::SafetyFactor& factor : assessed.factors.factors) {
    if (factor.reason == criteria::NoFactor::notGiven) continue;
    y += layout::rowHeight;
    appendText(out, layout::tableLeft, y, "legend factor-name",
               criteria::criterionName(factor.criterion));
    appendText(out, layout::tableRight, y, "legend factor-value end", factorText(factor));
    const double width = layout::tableRight - layout::tableLeft - reasonIndent;
    for (const std::string& line : wrapped(criteria::noFactorText(factor.reason), width)) {
      y += footnoteHeight;
      appendText(out, layout::tableLeft + reasonIndent, y, "footnote", line);
    }
  }
  const auto governs = [&](criteria::MaterialGroup group) {
    return assessed.governingIn(group).has_value();
  };
  const bool severalGroups = std::count_if(criteria::allMaterialGroups.begin(),
                                           criteria::allMaterialGroups.end(), governs) > 1;
  if (severalGroups) {
    y += layout::rowHeight;
    appendText(out, layout::tableLeft, y, "legend governing-heading", texts::governingByGroup);
  }
  for (const criteria::MaterialGroup group : criteria::allMaterialGroups) {
    if (!governs(group)) continue;
    y += layout::rowHeight;
    std::string text;
    if (severalGroups) {
      text = criteria::materialGroupShortName(group);
      text += texts::groupSeparator;
    } else {
      text = texts::governing;
    }
    text += criteria::criterionName(*assessed.governingIn(group));
    appendText(out, layout::tableLeft + (severalGroups ? reasonIndent : 0.0), y, "legend governing",
               text);
  }
  if (envelopes.testCircles) y = appendSwatch(out, y, testCircleStroke(), texts::testCircles);
  for (const EnvelopeLine& line : envelopes.lines) {
    y = appendSwatch(out, y, strokeOf(line.kind), envelopeName(line.kind));
  }
  return y;
}

}  // namespace tensor3d::mohr
