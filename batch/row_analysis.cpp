#include "batch/row_analysis.hpp"

#include "criteria/safety_factors.hpp"
#include "numerics/equivalent_values.hpp"

namespace tensor3d::batch {

RowResult analyseRow(const std::array<double, 6>& components, const AnalysisSettings& settings) {
  const double shear = settings.kind == TensorKind::strain && settings.engineeringShear ? 0.5 : 1.0;
  const numerics::SymmetricTensor tensor{components[0],         components[1],
                                         components[2],         components[3] * shear,
                                         components[4] * shear, components[5] * shear};
  RowResult result;
  if (settings.directions) {
    result.axes = numerics::principalAxes(tensor);
  } else {
    result.axes.values = numerics::principalValues(tensor);
  }
  const numerics::EquivalentValues equivalents = numerics::equivalentValues(result.axes.values);
  if (settings.kind == TensorKind::stress) {
    result.measures = {equivalents.extremeShear, equivalents.vonMises, equivalents.tresca};
  } else {
    result.measures = {equivalents.tresca, equivalents.vonMises * 2 / 3, 0};
  }
  if (settings.strengths)
    result.factors = criteria::safetyFactors(result.axes.values, *settings.strengths);
  return result;
}

std::vector<criteria::Criterion> criteriaGiven(const criteria::Strengths& strengths) {
  // A state with tension and compression: a criterion says its strengths
  // are missing only when none of those it can use was given.
  const criteria::SafetyFactors probe =
      criteria::safetyFactors(criteria::PrincipalStresses{1, 0, -1}, strengths);
  std::vector<criteria::Criterion> given;
  for (const criteria::SafetyFactor& factor : probe.factors) {
    if (factor.reason != criteria::NoFactor::notGiven) given.push_back(factor.criterion);
  }
  return given;
}

}  // namespace tensor3d::batch
