/*
 * Builds the console table of safety factors. factorTable walks the assessment's passes in order
 * and skips any pass without criteria. It writes the heading once, before the first pass that has
 * criteria. appendPass then writes, for each material group with at least one factor given, the
 * group's name, one fixed-column line per such factor, and the governing criterion when the pass
 * names one. Every text from the criteria passes through consoleAscii, so the lines stay plain
 * ASCII.
 */
#include "problem_runs/factor_table.hpp"

#include <algorithm>

#include "criteria/criteria_texts.hpp"
#include "mohr/envelope_texts.hpp"
#include "mohr/picture_texts.hpp"
#include "mohr/svg_factor_table.hpp"
#include "problem_runs/picture_console_texts.hpp"
#include "textio/console_ascii.hpp"
#include "textio/number_fields.hpp"

namespace tensor3d::mohr {
namespace {

// Wide enough for the longest criterion's name and a factor of six digits
// with its exponent.
constexpr std::size_t nameWidth = 24;
// A factor text shorter than this is right-aligned into it; a longer one is kept whole and pushes
// any reason after it further right.
constexpr std::size_t valueWidth = 12;

// Adds blanks on the right up to `width`. A text already that long or longer comes back unchanged,
// so a long name shifts the factor's column rather than being cut.
std::string padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string rightAligned(const std::string& text, std::size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

// The start of a line of a group: its indent and, with two passes, its pass.
std::string lineStart(int pass, bool twoPasses) {
  // With two passes, pass 2 gives the factor indent, the pass caption, "2" and afterPass; with one
  // pass, only the indent.
  std::string text(texts::factorIndent);
  if (twoPasses) {
    text += texts::passCaption;
    appendInteger(text, pass);
    text += texts::afterPass;
  }
  return text;
}

void appendPass(std::vector<std::string>& lines, const PassCriteria& assessed, int pass,
                bool twoPasses) {
  // A group gets its heading only when one of its factors was given; a group with none writes
  // nothing at all, not even its governing line.
  for (const criteria::MaterialGroup group : criteria::allMaterialGroups) {
    // Factors whose reason is notGiven are left out of both the group test and the lines.
    const auto inGroup = [&](const criteria::SafetyFactor& factor) {
      return criteria::groupOf(factor.criterion) == group &&
             factor.reason != criteria::NoFactor::notGiven;
    };
    const auto& factors = assessed.factors.factors;
    if (std::none_of(factors.begin(), factors.end(), inGroup)) continue;
    lines.push_back(std::string(texts::groupIndent) +
                    consoleAscii(criteria::materialGroupName(group)));
    for (const criteria::SafetyFactor& factor : factors) {
      if (!inGroup(factor)) continue;
      std::string line =
          lineStart(pass, twoPasses) +
          padded(consoleAscii(criteria::criterionName(factor.criterion)), nameWidth) +
          rightAligned(consoleAscii(factorText(factor)), valueWidth);
      // Only a factor without a value gets its reason appended after the aligned factor text.
      if (!factor.value) {
        line += texts::beforeReason;
        line += consoleAscii(criteria::noFactorText(factor.reason));
      }
      lines.push_back(std::move(line));
    }
    // The governing line comes after all of the group's factor lines, and only when the pass names
    // one for this group.
    if (const auto& governing = assessed.governingIn(group)) {
      lines.push_back(lineStart(pass, twoPasses) + std::string(texts::governing) +
                      consoleAscii(criteria::criterionName(*governing)));
    }
  }
}

}  // namespace

std::vector<std::string> factorTable(const ProblemAssessment& assessment,
                                     std::string_view dataName) {
  std::vector<std::string> lines;
  // Passes are numbered from 1 but stored from index 0, so pass n is passes[n - 1].
  for (int pass = 1; pass <= assessment.passCount; ++pass) {
    const std::optional<PassCriteria>& assessed = assessment.passes[pass - 1].criteria;
    if (!assessed) continue;
    // Writing the heading here, rather than before the loop, leaves the table empty when no pass
    // has criteria.
    if (lines.empty()) {
      lines.push_back(std::string(texts::factorTableHeading) + std::string(dataName) +
                      std::string(texts::factorTableHeadingEnd));
    }
    // Lines name their pass only when passCount is exactly 2.
    appendPass(lines, *assessed, pass, assessment.passCount == 2);
  }
  return lines;
}

}  // namespace tensor3d::mohr
