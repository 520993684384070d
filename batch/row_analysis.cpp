#include "batch/row_analysis.hpp"

#include <algorithm>
#include <cmath>

#include "criteria/safety_factors.hpp"
#include "numerics/deviatoric_part.hpp"
#include "numerics/equivalent_values.hpp"
#include "numerics/lode_angle.hpp"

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
  if (settings.strengths) result.factors = settings.strengths->factorsOf(result.axes.values);
  if (settings.measures) {
    const auto& v = result.axes.values;
    result.mean = equivalents.mean;
    if (settings.kind == TensorKind::stress && equivalents.triaxialityDefined)
      result.triaxiality = equivalents.triaxiality;
    const numerics::LodeAngle lode = numerics::lodeAngleOf(
        numerics::deviatoricPartOf({{{v[0], 0, 0}, {0, v[1], 0}, {0, 0, v[2]}}}));
    if (lode.defined) result.lodeDegrees = lode.thetaDegrees;
    result.largestAbsolute = equivalents.largestAbsolute;
  }
  return result;
}

// Written with the algorithms of <algorithm> rather than of std::ranges, which
// the WebAssembly build's library lacks.
bool isFinite(const RowResult& result) {
  const auto finite = [](double value) { return std::isfinite(value); };
  const auto allFinite = [&](const auto& values) {
    return std::all_of(values.begin(), values.end(), finite);
  };
  const auto finiteFactor = [](const criteria::SafetyFactor& factor) {
    return !factor.value || std::isfinite(*factor.value);
  };
  const auto& directions = result.axes.directions;
  const auto& factors = result.factors.factors;
  const auto finiteOptional = [](const std::optional<double>& value) {
    return !value || std::isfinite(*value);
  };
  return allFinite(result.axes.values) && allFinite(result.measures) &&
         std::isfinite(result.mean) && finiteOptional(result.triaxiality) &&
         finiteOptional(result.lodeDegrees) && std::isfinite(result.largestAbsolute) &&
         std::all_of(directions.begin(), directions.end(), allFinite) &&
         std::all_of(factors.begin(), factors.end(), finiteFactor);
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
