#include "criteria/safety_factors.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

#include "criteria/formulas.hpp"
#include "criteria/strength_check.hpp"

namespace tensor3d::criteria {
namespace {

PrincipalStresses ordered(PrincipalStresses stresses) {
  std::sort(stresses.begin(), stresses.end(), std::greater<>{});
  return stresses;
}

// The strengths that passed the check; a refused one is absent here and
// marked in `refused`.
struct UsableStrengths {
  Strengths given;
  Strengths usable;
  std::array<bool, 5> refused{};

  explicit UsableStrengths(const Strengths& strengths) : given(strengths), usable(strengths) {
    for (const StrengthRefusal& refusal : checkStrengths(strengths)) {
      refused[static_cast<int>(refusal.strength)] = true;
    }
    if (refused[static_cast<int>(StrengthName::yield)]) usable.yield.reset();
    if (refused[static_cast<int>(StrengthName::tension)]) usable.tension.reset();
    if (refused[static_cast<int>(StrengthName::compression)]) usable.compression.reset();
    if (refused[static_cast<int>(StrengthName::cohesion)]) usable.cohesion.reset();
    if (refused[static_cast<int>(StrengthName::friction)]) usable.frictionDegrees.reset();
  }
};

// Whether the strengths a criterion needs were given, and whether one of them
// was refused.
struct Needs {
  bool given;
  bool refused;
};

Needs needsOf(Criterion criterion, const UsableStrengths& s) {
  const auto refused = [&](StrengthName name) { return s.refused[static_cast<int>(name)]; };
  switch (criterion) {
    case Criterion::vonMises:
    case Criterion::tresca: return {s.given.yield.has_value(), refused(StrengthName::yield)};
    case Criterion::rankine:
      // Either strength alone serves a state with stress of its sign only.
      return {s.given.tension.has_value() || s.given.compression.has_value(),
              refused(StrengthName::tension) || refused(StrengthName::compression)};
    case Criterion::coulombMohr:
    case Criterion::modifiedMohr:
    case Criterion::druckerPrager:
      return {s.given.tension.has_value() && s.given.compression.has_value(),
              refused(StrengthName::tension) || refused(StrengthName::compression)};
    case Criterion::mohrCoulomb:
      return {s.given.cohesion.has_value() && s.given.frictionDegrees.has_value(),
              refused(StrengthName::cohesion) || refused(StrengthName::friction)};
  }
  return {false, false};
}

SafetyFactor formulaFactor(Criterion criterion, const PrincipalStresses& p, const Strengths& s) {
  switch (criterion) {
    case Criterion::vonMises: return vonMisesFactor(p, *s.yield);
    case Criterion::tresca: return trescaFactor(p, *s.yield);
    case Criterion::rankine: return rankineFactor(p, s.tension, s.compression);
    case Criterion::coulombMohr: return coulombMohrFactor(p, *s.tension, *s.compression);
    case Criterion::modifiedMohr: return modifiedMohrFactor(p, *s.tension, *s.compression);
    case Criterion::druckerPrager: return druckerPragerFactor(p, *s.tension, *s.compression);
    case Criterion::mohrCoulomb: return mohrCoulombFactor(p, *s.cohesion, *s.frictionDegrees);
  }
  return {criterion, std::nullopt, NoFactor::notGiven};
}

NoFactor stateCause(const PrincipalStresses& p) {
  if (!std::all_of(p.begin(), p.end(), [](double x) { return std::isfinite(x); }))
    return NoFactor::notFinite;
  if (std::all_of(p.begin(), p.end(), [](double x) { return x == 0.0; })) return NoFactor::noStress;
  return NoFactor::none;
}

std::optional<Criterion> governingOf(const SafetyFactors& result) {
  std::optional<Criterion> governing;
  double smallest = 0.0;
  for (const SafetyFactor& factor : result.factors) {
    if (factor.value && (!governing || *factor.value < smallest)) {
      governing = factor.criterion;
      smallest = *factor.value;
    }
  }
  return governing;
}

}  // namespace

FactorPlan::FactorPlan(const Strengths& strengths) {
  const UsableStrengths usable(strengths);
  usable_ = usable.usable;
  for (const Criterion criterion : allCriteria) {
    const auto k = static_cast<std::size_t>(criterion);
    const Needs needs = needsOf(criterion, usable);
    refusals_.factors[k] = {criterion, std::nullopt,
                            needs.given ? NoFactor::strengthRefused : NoFactor::notGiven};
    allowed_[k] = needs.given && !needs.refused;
  }
}

SafetyFactors FactorPlan::factorsOf(const PrincipalStresses& stresses) const {
  const PrincipalStresses p = ordered(stresses);
  const NoFactor state = stateCause(p);
  if (state != NoFactor::none) return noneBecause(state);
  SafetyFactors result = refusals_;
  for (const Criterion criterion : allCriteria) {
    const auto k = static_cast<std::size_t>(criterion);
    if (allowed_[k]) result.factors[k] = formulaFactor(criterion, p, usable_);
  }
  result.governing = governingOf(result);
  return result;
}

SafetyFactors FactorPlan::noneBecause(NoFactor reason) const {
  SafetyFactors result = refusals_;
  for (const Criterion criterion : allCriteria) {
    const auto k = static_cast<std::size_t>(criterion);
    if (allowed_[k]) result.factors[k] = {criterion, std::nullopt, reason};
  }
  return result;
}

SafetyFactors safetyFactors(const PrincipalStresses& stresses, const Strengths& strengths) {
  return FactorPlan(strengths).factorsOf(stresses);
}

SafetyFactors strainOnlyFactors(const Strengths& strengths) {
  return FactorPlan(strengths).noneBecause(NoFactor::strainOnly);
}

}  // namespace tensor3d::criteria
