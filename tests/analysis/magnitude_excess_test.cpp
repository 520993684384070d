#include "analysis/magnitude_excess.hpp"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace tensor3d {
namespace {

struct ExcessCase {
  const char* name;
  ProblemKind kind;
  float xx;                     // the tensor's only component
  float modulus;                // E (kinds 3 and 4)
  std::array<bool, 2> exceeds;  // by pass
};

ProblemAnalysis analysisOf(const ExcessCase& given) {
  ProblemData problem;
  problem.kind = given.kind;
  problem.tensor(1, 1) = given.xx;
  problem.elastic.E = given.modulus;
  problem.elastic.nu = 0.3f;
  return analyseProblem(problem);
}

// Microstrain typed as strain is said in both passes, a gauge's real strain
// in neither; a stress is judged against E only where E is given.
TEST(MagnitudeExcess, SaysWhatNoMaterialHoldsPassByPass) {
  const std::array<ExcessCase, 6> cases{{
      {"800 microstrain typed as a strain", strainConverted, 800.0f, 200000.0f, {true, true}},
      {"800 microstrain as a strain", strainConverted, 8e-4f, 200000.0f, {false, false}},
      {"a strain just under 5 %", strainOnly, 0.049f, 0.0f, {false, false}},
      {"a strain just over 5 %", strainOnly, -0.051f, 0.0f, {true, false}},
      {"a stress of E / 5", stressConverted, 40000.0f, 200000.0f, {true, true}},
      {"any stress without E", stressOnly, 1e30f, 0.0f, {false, false}},
  }};
  for (const ExcessCase& given : cases) {
    const ProblemAnalysis analysis = analysisOf(given);
    for (int pass = 1; pass <= analysis.passCount; ++pass) {
      const std::optional<MagnitudeExcess> excess = magnitudeExcess(analysis, pass);
      EXPECT_EQ(excess.has_value(), given.exceeds[pass - 1]) << given.name << ", pass " << pass;
      if (!excess) continue;
      EXPECT_GT(excess->largest, excess->limit) << given.name;
    }
  }
}

TEST(MagnitudeExcess, TheLimitsAreFivePercentStrainAndATenthOfE) {
  const ProblemAnalysis strain = analysisOf({"", strainOnly, 1.0f, 0.0f, {}});
  EXPECT_EQ(magnitudeExcess(strain, 1)->limit, 0.05);
  EXPECT_EQ(magnitudeExcess(strain, 1)->largest, 1.0);
  const ProblemAnalysis stress = analysisOf({"", stressConverted, -5000.0f, 1000.0f, {}});
  EXPECT_EQ(magnitudeExcess(stress, 1)->limit, 100.0);
  EXPECT_EQ(magnitudeExcess(stress, 1)->largest, 5000.0);
}

}  // namespace
}  // namespace tensor3d
