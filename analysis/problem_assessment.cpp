#include "analysis/problem_assessment.hpp"

#include <algorithm>
#include <cmath>

#include "criteria/safety_factors.hpp"
#include "platform/platform.hpp"
#include "tensor/real.hpp"

namespace tensor3d {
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

std::optional<PassFault> faultOf(const PassAnalysis& pass, int number) {
  if (!allFinite(pass.tensor)) {
    return number == 1 ? PassFault::TensorNotFinite : PassFault::ConvertedNotFinite;
  }
  if (!pass.converged) return PassFault::OutOfRange;
  const std::array<Real, 3>& ordered = pass.principal.ordered;
  if (!std::all_of(ordered.begin(), ordered.end(), finite) || !finite(pass.extremeShear)) {
    return PassFault::OutOfRange;
  }
  return std::nullopt;
}

std::vector<PointlessCase> pointlessCases(const ProblemData& problem, const PassAnalysis& pass) {
  std::vector<PointlessCase> pointless;
  for (std::int32_t number = 1; number <= pass.directionCount; ++number) {
    const std::optional<VectorAnalysis> shown = caseValues(pass.cases[number - 1]);
    if (!shown) {
      pointless.push_back({number, PointlessCause::OtherFrame});
    } else if (!finite(shown->normal) || !finite(shown->shear)) {
      pointless.push_back({number, zeroLength(problem.directions[number - 1])
                                       ? PointlessCause::ZeroLength
                                       : PointlessCause::OutOfRange});
    }
  }
  return pointless;
}

bool anyStrength(const criteria::Strengths& s) {
  return s.yield || s.tension || s.compression || s.cohesion || s.frictionDegrees;
}

// The factors of a pass that can be drawn, from the double-precision
// principal values of its tensor, as the batch program measures them.
std::optional<PassCriteria> passCriteria(const ProblemData& problem, const PassAnalysis& pass,
                                         const criteria::Strengths& strengths) {
  if (!anyStrength(strengths)) return std::nullopt;
  if (quantityOf(pass.kind) == TensorQuantity::Stress) {
    return groupedCriteria(criteria::safetyFactors(pass.doublePrincipal, strengths));
  }
  if (!convertsByHooke(problem.kind))
    return groupedCriteria(criteria::strainOnlyFactors(strengths));
  return std::nullopt;
}

}  // namespace

PassCriteria groupedCriteria(const criteria::SafetyFactors& factors) {
  PassCriteria result{factors};
  for (const criteria::SafetyFactor& factor : factors.factors) {
    if (!factor.value) continue;
    std::optional<criteria::Criterion>& governing =
        result.governing[static_cast<int>(criteria::groupOf(factor.criterion))];
    if (!governing || *factor.value < *factors.of(*governing).value) governing = factor.criterion;
  }
  return result;
}

bool ProblemAssessment::drawable() const {
  return std::any_of(passes.begin(), passes.begin() + passCount,
                     [](const PassAssessment& pass) { return !pass.fault; });
}

std::optional<VectorAnalysis> caseValues(const DirectionAnalysis& analysis) {
  switch (analysis.frame) {
    case DirectionFrame::General: return analysis.general;
    case DirectionFrame::Principal: return analysis.principal;
    case DirectionFrame::Other: break;
  }
  return std::nullopt;
}

ProblemAssessment assessProblem(const ProblemData& problem, const ProblemAnalysis& analysis,
                                std::span<const CommaNumber> commaNumbers,
                                const criteria::Strengths& strengths) {
  // An entry of the analysis: its factors never depend on the caller's mode.
  const platform::FloatingPointModeScope mode;
  ProblemAssessment result;
  result.passCount = analysis.passCount;
  for (int number = 1; number <= analysis.passCount; ++number) {
    const PassAnalysis& pass = analysis.passes[number - 1];
    PassAssessment& assessed = result.passes[number - 1];
    assessed.fault = faultOf(pass, number);
    if (assessed.fault) continue;
    assessed.pointless = pointlessCases(problem, pass);
    assessed.criteria = passCriteria(problem, pass, strengths);
  }
  for (const DataFileDoubt& doubt : dataFileDoubts(problem, commaNumbers)) {
    result.warnings.push_back({.topic = WarningTopic::Doubt, .doubt = doubt});
  }
  const bool drawn = result.drawable();
  for (int number = 1; number <= analysis.passCount; ++number) {
    const PassAssessment& assessed = result.passes[number - 1];
    if (assessed.fault) {
      result.warnings.push_back({.topic = WarningTopic::UndrawnPass,
                                 .pass = number,
                                 .fault = *assessed.fault,
                                 .otherPassDrawn = drawn});
      continue;
    }
    for (const PointlessCase& pointless : assessed.pointless) {
      if (pointless.cause == PointlessCause::OtherFrame) continue;
      result.warnings.push_back(
          {.topic = WarningTopic::PointlessCase, .pass = number, .pointless = pointless});
    }
  }
  return result;
}

}  // namespace tensor3d
