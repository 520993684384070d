#include "mohr/problem_picture.hpp"

#include <string>

#include "mohr/picture_messages.hpp"

namespace tensor3d::mohr {
namespace {

// The panel of a pass that can be drawn: a point for each case the
// assessment does not leave without one.
Panel panelOf(const ProblemData& problem, const PassAnalysis& analysis,
              const PassAssessment& assessed, int pass, const criteria::Strengths& strengths) {
  Panel panel;
  panel.quantity = quantityOf(analysis.kind);
  panel.pass = pass;
  panel.unitsText = std::string(unitsTextOf(problem));
  const std::array<Real, 3>& ordered = analysis.principal.ordered;
  panel.principal = {ordered[0], ordered[1], ordered[2]};
  panel.extremeShear = analysis.extremeShear;
  panel.derived = analysis.derived;
  panel.pointless = assessed.pointless;
  auto pointless = assessed.pointless.begin();
  for (std::int32_t number = 1; number <= analysis.directionCount; ++number) {
    if (pointless != assessed.pointless.end() && pointless->caseNumber == number) {
      ++pointless;
      continue;
    }
    const VectorAnalysis shown = *caseValues(analysis.cases[number - 1]);
    panel.points.push_back({number, shown.normal, shown.shear});
  }
  if (assessed.criteria) panel.failure = FailureCriteria{strengths, *assessed.criteria};
  return panel;
}

// The doubts and the passes left out concern what the picture shows.
bool isNote(const Warning& warning) {
  return warning.topic == WarningTopic::Doubt ||
         (warning.topic == WarningTopic::UndrawnPass && warning.otherPassDrawn);
}

}  // namespace

ProblemPicture problemPicture(const ProblemData& problem, const ProblemAnalysis& analysis,
                              const ProblemAssessment& assessment,
                              const criteria::Strengths& strengths) {
  ProblemPicture result;
  for (const Warning& warning : assessment.warnings) {
    std::string message = warningMessage(warning);
    if (isNote(warning)) result.picture.notes.push_back(message);
    result.messages.push_back(std::move(message));
  }
  for (int pass = 1; pass <= assessment.passCount; ++pass) {
    const PassAssessment& assessed = assessment.passes[pass - 1];
    if (assessed.fault) continue;
    result.picture.panels.push_back(
        panelOf(problem, analysis.passes[pass - 1], assessed, pass, strengths));
  }
  return result;
}

}  // namespace tensor3d::mohr
