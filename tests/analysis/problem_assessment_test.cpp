// What a problem's analysis means for those who show it: which pass the
// strengths measure, what governs within each group of materials, and the
// warnings in their order.
#include "analysis/problem_assessment.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "criteria/safety_factors.hpp"
#include "tests/support/memory_streams.hpp"
#include "textio/record_reader.hpp"

namespace tensor3d {
namespace {

using criteria::Criterion;
using criteria::MaterialGroup;

std::string problemText(int kind, const std::string& rows, const std::string& directions,
                        const std::string& constants = "") {
  return "t\n\n\n\n\n" + std::to_string(kind) + "\nu\nMPa\nt\n" + rows + directions +
         (constants.empty() ? "" : "c\n" + constants + "\n");
}

ProblemAssessment assessmentOf(const std::string& text, const criteria::Strengths& strengths,
                               std::span<const CommaNumber> commaNumbers = {}) {
  testing::TextBytes bytes(text);
  RecordReader records(bytes);
  ProblemDataReader data(records, "/datos.txt");
  ProblemData problem;
  EXPECT_FALSE(readProblem(data, problem));
  return assessProblem(problem, analyseProblem(problem), commaNumbers, strengths);
}

// Kinds 1 and 3 measure the data's stresses, kind 4 the converted ones, kind
// 2 says it has none; the principal values are the analysis's, turned to
// double. Without strengths nothing is measured.
TEST(ProblemAssessment, TheStrengthsMeasureTheStressPassOfEachKind) {
  const criteria::Strengths strengths{.yield = 100.0};
  for (const int kind : {1, 2, 3, 4}) {
    SCOPED_TRACE(kind);
    const std::string text =
        problemText(kind, "30 0 0\n0 -10 0\n0 0 5\n", "0\n", kind >= 3 ? "200000 0.3" : "");
    testing::TextBytes bytes(text);
    RecordReader records(bytes);
    ProblemDataReader data(records, "/datos.txt");
    ProblemData problem;
    ASSERT_FALSE(readProblem(data, problem));
    const ProblemAnalysis analysis = analyseProblem(problem);
    const ProblemAssessment assessment = assessProblem(problem, analysis, {}, strengths);
    ASSERT_EQ(assessment.passCount, analysis.passCount);
    for (int p = 0; p < assessment.passCount; ++p) {
      const std::optional<PassCriteria>& measured = assessment.passes[p].criteria;
      if (quantityOf(analysis.passes[p].kind) == TensorQuantity::Stress) {
        ASSERT_TRUE(measured);
        const std::array<Real, 3>& l = analysis.passes[p].principal.ordered;
        EXPECT_EQ(measured->factors.of(Criterion::tresca).value,
                  criteria::safetyFactors(criteria::PrincipalStresses{l[0], l[1], l[2]}, strengths)
                      .of(Criterion::tresca)
                      .value);
      } else if (kind == 2) {
        ASSERT_TRUE(measured);
        EXPECT_EQ(measured->factors.of(Criterion::tresca).reason, criteria::NoFactor::strainOnly);
        EXPECT_FALSE(measured->governingIn(MaterialGroup::ductile));
      } else {
        EXPECT_FALSE(measured);
      }
    }
    EXPECT_FALSE(assessProblem(problem, analysis, {}, {}).passes[0].criteria);
  }
}

// Pure shear of 100 against a steel (Sy = 250) and a cast iron (St = 150,
// Sc = 450) at once: by hand, Tresca gives 250 / 200 = 1.25, von Mises
// 250 / (100 sqrt 3) = 1.443; the normal stress 150 / 100 = 1.5,
// Coulomb-Mohr 1 / (100/150 + 100/450) = 1.125, modified Mohr 1.5. The cast
// iron's Coulomb-Mohr is the smallest of all, yet the steel is governed by
// Tresca.
TEST(ProblemAssessment, EachGroupOfMaterialsIsGovernedByItsOwnSmallestFactor) {
  const criteria::Strengths strengths{.yield = 250.0, .tension = 150.0, .compression = 450.0};
  const ProblemAssessment assessment =
      assessmentOf(problemText(1, "0 100 0\n100 0 0\n0 0 0\n", "0\n"), strengths);
  const PassCriteria& measured = *assessment.passes[0].criteria;
  EXPECT_NEAR(*measured.factors.of(Criterion::tresca).value, 1.25, 1e-6);
  EXPECT_NEAR(*measured.factors.of(Criterion::coulombMohr).value, 1.125, 1e-6);
  EXPECT_EQ(measured.factors.governing, Criterion::coulombMohr);
  EXPECT_EQ(measured.governingIn(MaterialGroup::ductile), Criterion::tresca);
  EXPECT_EQ(measured.governingIn(MaterialGroup::brittle), Criterion::coulombMohr);
  EXPECT_EQ(measured.governingIn(MaterialGroup::pressureSensitive), Criterion::druckerPrager);

  // Uniaxial tension of 100: the normal stress, Coulomb-Mohr and modified
  // Mohr all give 1.5; the first of them governs.
  const ProblemAssessment tension =
      assessmentOf(problemText(1, "100 0 0\n0 0 0\n0 0 0\n", "0\n"), strengths);
  EXPECT_EQ(tension.passes[0].criteria->governingIn(MaterialGroup::brittle), Criterion::rankine);

  // A steel alone: no other group has a governing criterion.
  const ProblemAssessment steel =
      assessmentOf(problemText(1, "0 100 0\n100 0 0\n0 0 0\n", "0\n"), {.yield = 250.0});
  const PassCriteria& steelOnly = *steel.passes[0].criteria;
  EXPECT_EQ(steelOnly.governingIn(MaterialGroup::ductile), Criterion::tresca);
  EXPECT_FALSE(steelOnly.governingIn(MaterialGroup::brittle));
  EXPECT_FALSE(steelOnly.governingIn(MaterialGroup::pressureSensitive));
}

TEST(ProblemAssessment, EveryCriterionBelongsToTheGroupOfItsMaterial) {
  const std::vector<std::pair<Criterion, MaterialGroup>> groups = {
      {Criterion::vonMises, MaterialGroup::ductile},
      {Criterion::tresca, MaterialGroup::ductile},
      {Criterion::rankine, MaterialGroup::brittle},
      {Criterion::coulombMohr, MaterialGroup::brittle},
      {Criterion::modifiedMohr, MaterialGroup::brittle},
      {Criterion::druckerPrager, MaterialGroup::pressureSensitive},
      {Criterion::mohrCoulomb, MaterialGroup::pressureSensitive},
  };
  ASSERT_EQ(groups.size(), criteria::allCriteria.size());
  for (const auto& [criterion, group] : groups) EXPECT_EQ(criteria::groupOf(criterion), group);
}

// The doubts first, then pass by pass: a drawable pass's cases without a
// point (not those in no frame, which a doubt names), or the pass that
// cannot be drawn, knowing whether the other one is.
TEST(ProblemAssessment, TheWarningsComeInTheOrderTheyAreShown) {
  const CommaNumber comma{10, "0,001"};
  const ProblemAssessment assessment =
      assessmentOf(problemText(4, "0.001 0 0\n0 -0.001 0\n0 0 0\n",
                               "3\nG 0 0 0\nX 1 0 0\nP 1 0 0\n", "70000 0.5"),
                   {}, std::span<const CommaNumber>(&comma, 1));
  std::vector<WarningTopic> topics;
  for (const Warning& warning : assessment.warnings) topics.push_back(warning.topic);
  // The comma in the first row, the frame X and nu = 0.5.
  ASSERT_EQ(topics.size(), 5u);
  EXPECT_EQ(topics, (std::vector<WarningTopic>{WarningTopic::Doubt, WarningTopic::Doubt,
                                               WarningTopic::Doubt, WarningTopic::PointlessCase,
                                               WarningTopic::UndrawnPass}));
  EXPECT_EQ(assessment.warnings[0].doubt.kind, DoubtKind::DecimalComma);
  EXPECT_EQ(assessment.warnings[1].doubt.kind, DoubtKind::FrameNotGOrP);
  EXPECT_EQ(assessment.warnings[2].doubt.kind, DoubtKind::PoissonOutOfRange);
  EXPECT_EQ(assessment.warnings[3].pass, 1);
  EXPECT_EQ(assessment.warnings[3].pointless.caseNumber, 1);
  EXPECT_EQ(assessment.warnings[3].pointless.cause, PointlessCause::ZeroLength);
  EXPECT_EQ(assessment.warnings[4].pass, 2);
  EXPECT_EQ(assessment.warnings[4].fault, PassFault::ConvertedNotFinite);
  EXPECT_TRUE(assessment.warnings[4].otherPassDrawn);
  EXPECT_FALSE(assessment.passes[0].fault);
  EXPECT_EQ(assessment.passes[0].pointless.size(), 2u);
  EXPECT_TRUE(assessment.drawable());
}

}  // namespace
}  // namespace tensor3d
