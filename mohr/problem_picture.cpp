#include "mohr/problem_picture.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "mohr/picture_messages.hpp"
#include "problem/data_file_doubts.hpp"
#include "tensor/real.hpp"

namespace tensor3d::mohr {
namespace {

bool finite(float value) { return std::isfinite(value); }

bool allFinite(const Tensor3& tensor) {
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) {
      if (!finite(tensor(i, j))) return false;
    }
  }
  return true;
}

// The components as read are plain floats; as the analysis's reals a
// denormal one is zero, as it is to the analysis that found no length.
bool zeroLength(const DirectionEntry& entry) {
  return std::all_of(entry.components.begin(), entry.components.end(),
                     [](float c) { return Real(c) == 0.0f; });
}

// The point of an entry is what its "Caso" block shows first: the general
// axes' values for G, the principal axes' values for P.
void addPoint(Panel& panel, std::int32_t number, const DirectionEntry& entry,
              const DirectionAnalysis& analysis) {
  VectorAnalysis shown;
  switch (analysis.frame) {
    case DirectionFrame::General: shown = analysis.general; break;
    case DirectionFrame::Principal: shown = analysis.principal; break;
    case DirectionFrame::Other:
      panel.pointless.push_back({number, PointlessCause::OtherFrame});
      return;
  }
  if (finite(shown.normal) && finite(shown.shear)) {
    panel.points.push_back({number, shown.normal, shown.shear});
  } else {
    panel.pointless.push_back(
        {number, zeroLength(entry) ? PointlessCause::ZeroLength : PointlessCause::OutOfRange});
  }
}

// The panel of one pass, or why there is none.
struct PassPicture {
  std::optional<Panel> panel;
  PassFault fault = PassFault::TensorNotFinite;
};

PassPicture passPicture(const ProblemData& problem, const PassAnalysis& analysis, int pass) {
  if (!allFinite(analysis.tensor)) {
    return {std::nullopt, pass == 1 ? PassFault::TensorNotFinite : PassFault::ConvertedNotFinite};
  }
  if (!analysis.converged) return {std::nullopt, PassFault::OutOfRange};
  Panel panel;
  panel.quantity = quantityOf(analysis.kind);
  panel.pass = pass;
  panel.unitsText = std::string(unitsTextOf(problem));
  const std::array<Real, 3>& ordered = analysis.principal.ordered;
  panel.principal = {ordered[0], ordered[1], ordered[2]};
  panel.doublePrincipal = analysis.doublePrincipal;
  panel.extremeShear = analysis.extremeShear;
  panel.derived = analysis.derived;
  if (!std::all_of(panel.principal.begin(), panel.principal.end(), finite) ||
      !finite(panel.extremeShear)) {
    return {std::nullopt, PassFault::OutOfRange};
  }
  for (std::int32_t number = 1; number <= analysis.directionCount; ++number) {
    addPoint(panel, number, problem.directions[number - 1], analysis.cases[number - 1]);
  }
  return {std::move(panel)};
}

}  // namespace

ProblemPicture problemPicture(const ProblemData& problem, const ProblemAnalysis& analysis,
                              std::span<const CommaNumber> commaNumbers) {
  std::vector<PassPicture> passes;
  for (int pass = 1; pass <= analysis.passCount; ++pass) {
    passes.push_back(passPicture(problem, analysis.passes[pass - 1], pass));
  }

  ProblemPicture result;
  for (const DataFileDoubt& doubt : dataFileDoubts(problem, commaNumbers)) {
    result.picture.notes.push_back(doubtMessage(doubt));
    result.facts.push_back({.topic = MessageTopic::Doubt, .doubt = doubt});
  }
  result.messages = result.picture.notes;
  const bool drawn = std::any_of(passes.begin(), passes.end(),
                                 [](const PassPicture& p) { return p.panel.has_value(); });
  for (std::size_t i = 0; i < passes.size(); ++i) {
    const int pass = static_cast<int>(i) + 1;
    if (passes[i].panel) {
      for (const PointlessCase& pointless : passes[i].panel->pointless) {
        if (pointless.cause != PointlessCause::OtherFrame) {
          result.messages.push_back(pointlessMessage(pass, pointless));
          result.facts.push_back(
              {.topic = MessageTopic::PointlessCase, .pass = pass, .pointless = pointless});
        }
      }
      result.picture.panels.push_back(std::move(*passes[i].panel));
    } else {
      std::string message = undrawnPassMessage(pass, passes[i].fault, drawn);
      if (drawn) result.picture.notes.push_back(message);
      result.messages.push_back(std::move(message));
      result.facts.push_back(
          {.topic = MessageTopic::UndrawnPass, .pass = pass, .fault = passes[i].fault});
    }
  }
  return result;
}

}  // namespace tensor3d::mohr
