#include "mohr/problem_picture.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "tensor/directional_analysis.hpp"
#include "tensor/elastic_conversion.hpp"
#include "tensor/principal_analysis.hpp"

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

// The point of an entry is what its "Caso" block shows first: the general
// axes' values for G, the principal axes' values for P.
void addPoint(Panel& panel, std::int32_t number, const DirectionEntry& entry, const Tensor3& tensor,
              const PrincipalResult& principal) {
  const DirectionAnalysis analysis =
      analyseDirection(frameOf(entry), entry.unitVector, tensor, principal);
  VectorAnalysis shown;
  switch (analysis.frame) {
    case DirectionFrame::General: shown = analysis.general; break;
    case DirectionFrame::Principal: shown = analysis.principal; break;
    case DirectionFrame::Other: return;
  }
  if (finite(shown.normal) && finite(shown.shear)) {
    panel.points.push_back({number, shown.normal, shown.shear});
  } else {
    panel.casesWithoutPoint.push_back(number);
  }
}

// False when the pass has nothing finite to draw.
bool addPanel(Picture& picture, const ProblemData& problem, const Tensor3& tensor, ProblemKind kind,
              int pass) {
  if (!allFinite(tensor)) return false;
  PrincipalResult principal;
  if (!solvePrincipal(tensor, principal)) return false;
  Panel panel;
  panel.quantity = isStressKind(kind) ? Quantity::Stress : Quantity::Strain;
  panel.pass = pass;
  panel.unitsText = std::string(unitsTextOf(problem));
  panel.principal = {principal.ordered[0], principal.ordered[1], principal.ordered[2]};
  panel.extremeShear = extremeShear(principal);
  if (!std::all_of(panel.principal.begin(), panel.principal.end(), finite) ||
      !finite(panel.extremeShear)) {
    return false;
  }
  for (std::int32_t number = 1; number <= problem.directionCount; ++number) {
    addPoint(panel, number, problem.directions[number - 1], tensor, principal);
  }
  picture.panels.push_back(std::move(panel));
  return true;
}

}  // namespace

ProblemPicture readProblemPicture(ProblemDataReader& data) {
  ProblemData problem;
  data.readProblemHeader(problem);
  data.readDirectionCount(problem);
  for (std::int32_t number = 1; number <= problem.directionCount; ++number) {
    DirectionEntry& entry = problem.directions[number - 1];
    data.readDirectionEntry(entry);
    entry.unitVector = unitVectorOf(entry.components);
  }
  if (convertsByHooke(problem.kind)) data.readElasticConstants(problem.elastic);

  ProblemPicture result;
  if (!addPanel(result.picture, problem, problem.tensor, problem.kind, 1)) {
    result.nonFinitePass = 1;
    return result;
  }
  if (!convertsByHooke(problem.kind)) return result;
  deriveModuli(problem.elastic);
  const ConvertedTensor converted =
      convertTensor(problem.tensor, quantityOf(problem.kind), problem.elastic);
  if (!addPanel(result.picture, problem, converted.tensor, kindOfConverted(converted.quantity),
                2)) {
    result.nonFinitePass = 2;
  }
  return result;
}

}  // namespace tensor3d::mohr
