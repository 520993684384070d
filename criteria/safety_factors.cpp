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

// Every criterion is first asked whether its strengths allow it; `cause`
// gives the factor of the ones that do.
template <typename Cause>
SafetyFactors factorsWhere(const Strengths& strengths, Cause cause) {
  const UsableStrengths usable(strengths);
  SafetyFactors result{};
  for (const Criterion criterion : allCriteria) {
    const Needs needs = needsOf(criterion, usable);
    SafetyFactor& factor = result.factors[static_cast<int>(criterion)];
    if (!needs.given) {
      factor = {criterion, std::nullopt, NoFactor::notGiven};
    } else if (needs.refused) {
      factor = {criterion, std::nullopt, NoFactor::strengthRefused};
    } else {
      factor = cause(criterion, usable.usable);
    }
  }
  result.governing = governingOf(result);
  return result;
}

}  // namespace

SafetyFactors safetyFactors(const PrincipalStresses& stresses, const Strengths& strengths) {
  const PrincipalStresses p = ordered(stresses);
  const NoFactor state = stateCause(p);
  return factorsWhere(strengths, [&](Criterion criterion, const Strengths& usable) {
    if (state != NoFactor::none) return SafetyFactor{criterion, std::nullopt, state};
    return formulaFactor(criterion, p, usable);
  });
}

SafetyFactors strainOnlyFactors(const Strengths& strengths) {
  return factorsWhere(strengths, [](Criterion criterion, const Strengths&) {
    return SafetyFactor{criterion, std::nullopt, NoFactor::strainOnly};
  });
}

}  // namespace tensor3d::criteria
