// The companion of every bundled example, from the problem's one analysis:
// each pass's roots agree with the report's principal values, its directions with the report's
// cosines, the steps of each plane with the report's case, and the conversion with the report's
// converted tensor.
#include "analysis/problem_companion.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "analysis/problem_assessment.hpp"
#include "tests/support/report_agreement.hpp"
#include "tests/support/results_file.hpp"
#include "textio/memory_streams.hpp"
#include "textio/record_reader.hpp"

namespace tensor3d {
namespace {

class BundledExample : public ::testing::TestWithParam<const char*> {};

TEST_P(BundledExample, AgreesWithTheReport) {
  const std::string text =
      testing::contentsOf(std::string(TENSOR3D_SOURCE_DIR) + "/examples/" + GetParam());
  ASSERT_FALSE(text.empty());
  MemoryByteSource bytes(text);
  RecordReader records(bytes);
  ProblemDataReader data(records, GetParam());
  ProblemData problem;
  ASSERT_FALSE(readProblem(data, problem));
  const ProblemAnalysis analysis = analyseProblem(problem);
  const ProblemCompanion companion = problemCompanionOf(analysis, problem);
  ASSERT_EQ(companion.passCount, analysis.passCount);
  for (int p = 0; p < analysis.passCount; ++p) {
    const PassAnalysis& pass = analysis.passes[p];
    const companion::WorkedSolution& w = companion.passes[p].solution;
    const bool strain = !isStressKind(pass.kind);
    const double scale = std::fabs(w.roots.roots[0]) + std::fabs(w.roots.roots[2]);
    for (int k = 0; k < 3; ++k) {
      EXPECT_TRUE(
          testing::agreesWithReport(strain, w.roots.roots[k], pass.principal.ordered[k], scale))
          << "pass " << p << ", root " << k << ": " << w.roots.roots[k] << " and "
          << pass.principal.ordered[k];
      for (const double d : w.directions[k].differenceFromReported) EXPECT_LT(std::fabs(d), 1e-6);
    }
    EXPECT_EQ(companion.passes[p].decomposition.quantity, quantityOf(pass.kind));
    ASSERT_EQ(companion.passes[p].planeCount, pass.directionCount);
    for (int c = 0; c < pass.directionCount; ++c) {
      const std::optional<VectorAnalysis> shown = caseValues(pass.cases[c]);
      const PlaneOfDirection& plane = companion.passes[p].planes[c];
      ASSERT_EQ(plane.steps.defined, shown.has_value()) << "pass " << p << ", case " << c;
      if (!shown) continue;
      EXPECT_TRUE(testing::agreesWithReport(strain, plane.steps.normalValue, shown->normal, scale))
          << "pass " << p << ", case " << c << ": " << plane.steps.normalValue;
      EXPECT_TRUE(testing::agreesWithReport(strain, plane.steps.shearValue, shown->shear, scale))
          << "pass " << p << ", case " << c << ": " << plane.steps.shearValue;
    }
  }
  EXPECT_EQ(companion.conversion.has_value(), convertsByHooke(problem.kind));
  if (companion.conversion) {
    const companion::HookeSubstitution& h = *companion.conversion;
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        EXPECT_LE(std::fabs(h.differenceFromReported[i][j]),
                  1e-6 * std::fabs(h.result[i][j]) + 1e-30);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, BundledExample,
                         ::testing::Values("esfuerzos.txt", "deformaciones.txt",
                                           "esfuerzos_con_conversion.txt",
                                           "deformaciones_con_conversion.txt"));

}  // namespace
}  // namespace tensor3d
