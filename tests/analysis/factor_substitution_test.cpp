// The numbers the worked solution writes into each criterion's formula give
// back the factor the assessment found: 120, 0 and -80 against Sy = 250,
// St = 300, Sc = 600, c = 20 and phi = 30 degrees.
#include "analysis/factor_substitution.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "criteria/safety_factors.hpp"

namespace tensor3d {
namespace {

using criteria::Criterion;

TEST(FactorSubstitution, TheNumbersPutInGiveTheFactor) {
  PassAnalysis pass;
  pass.doublePrincipal = {120, 0, -80};
  const criteria::Strengths strengths{250.0, 300.0, 600.0, 20.0, 30.0};
  const PassCriteria measured =
      groupedCriteria(criteria::safetyFactors(pass.doublePrincipal, strengths));
  const FactorSubstitution s = factorSubstitutionOf(pass, measured, strengths);
  const auto factor = [&](Criterion c) { return s.factors.of(c).value.value(); };
  const double s1 = s.stresses[0];
  const double s3 = s.stresses[2];
  // sigma_vM = sqrt(120^2 + 120 * 80 + 80^2) by hand.
  EXPECT_NEAR(s.equivalents.vonMises, std::sqrt(30400.0), 1e-12);
  EXPECT_NEAR(s.equivalents.tresca, 200.0, 1e-12);
  EXPECT_NEAR(factor(Criterion::vonMises), 250.0 / s.equivalents.vonMises, 1e-12);
  EXPECT_NEAR(factor(Criterion::tresca), 250.0 / s.equivalents.tresca, 1e-12);
  EXPECT_NEAR(factor(Criterion::rankine), 1.0 / std::max(s1 / 300.0, -s3 / 600.0), 1e-12);
  EXPECT_NEAR(factor(Criterion::coulombMohr), 1.0 / (s1 / 300.0 - s3 / 600.0), 1e-12);
  ASSERT_TRUE(s.cone.has_value());
  // alpha = 300 / (sqrt(3) 900), k = 360000 / (sqrt(3) 900).
  EXPECT_NEAR(s.cone->alpha, 1.0 / (3.0 * std::sqrt(3.0)), 1e-12);
  EXPECT_NEAR(s.cone->k, 400.0 / std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(factor(Criterion::druckerPrager),
              s.cone->k / (s.cone->alpha * s.equivalents.firstInvariant + s.equivalents.rootJ2),
              1e-12);
  ASSERT_TRUE(s.coulombLine.has_value());
  // St = 2c cos 30 / 1.5, Sc = 2c cos 30 / 0.5.
  EXPECT_NEAR(s.coulombLine->tension, 40.0 * std::sqrt(0.75) / 1.5, 1e-12);
  EXPECT_NEAR(s.coulombLine->compression, 40.0 * std::sqrt(0.75) / 0.5, 1e-12);
  EXPECT_NEAR(factor(Criterion::mohrCoulomb),
              1.0 / (s1 / s.coulombLine->tension - s3 / s.coulombLine->compression), 1e-12);
}

TEST(FactorSubstitution, NoConstantsWithoutTheirStrengths) {
  PassAnalysis pass;
  pass.doublePrincipal = {120, 0, -80};
  const criteria::Strengths yieldOnly{250.0};
  const FactorSubstitution s = factorSubstitutionOf(
      pass, groupedCriteria(criteria::safetyFactors(pass.doublePrincipal, yieldOnly)), yieldOnly);
  EXPECT_FALSE(s.cone.has_value());
  EXPECT_FALSE(s.coulombLine.has_value());
  EXPECT_FALSE(s.factors.of(Criterion::rankine).value.has_value());
}

}  // namespace
}  // namespace tensor3d
