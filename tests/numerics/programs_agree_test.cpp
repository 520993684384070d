// One tensor, every program's double-precision values of it: the batch
// program's row (principal values and directions, measures, factors), the
// companion's worked solution and decomposition, and the picture's factors
// agree to 1e-12, on seeded tensors from 1e-300 to 1e300 with distinct,
// double and triple values. The picture reads a data file, whose numbers are
// single precision: its tensors are rounded to float first, at magnitudes
// the report's own analysis holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "analysis/problem_analysis.hpp"
#include "analysis/problem_companion.hpp"
#include "batch/row_analysis.hpp"
#include "companion/decomposition.hpp"
#include "companion/worked_solution.hpp"
#include "criteria/safety_factors.hpp"
#include "numerics/symmetric_eigen3.hpp"
#include "problem_runs/data_file_picture.hpp"
#include "tests/support/rotated_diagonal.hpp"
#include "textio/memory_streams.hpp"
#include "textio/record_reader.hpp"

namespace tensor3d {
namespace {

constexpr double agreement = 1e-12;

// Strengths of the order of the stresses, so that every factor is finite.
criteria::Strengths materialAt(double scale) {
  return {.yield = 2.5 * scale,
          .tension = 1.5 * scale,
          .compression = 4.5 * scale,
          .cohesion = 0.6 * scale,
          .frictionDegrees = 28.0};
}

// Spectra in units of the scale: distinct, double, triple, nearly double.
const std::array<double, 3> spectra[] = {{1.0, 0.3, -0.7},        {0.8, 0.8, -1.0},
                                         {1.0, -0.25, -0.25},     {-0.6, -0.6, -0.6},
                                         {1.0, 1.0 - 1e-9, -0.5}, {1.0, 0.0, -1.0}};

std::array<double, 6> componentsOf(const numerics::Matrix3& t) {
  return {t[0][0], t[1][1], t[2][2], t[0][1], t[1][2], t[0][2]};
}

double radiusOf(const std::array<double, 3>& values) {
  return std::max(std::fabs(values[0]), std::fabs(values[2]));
}

void expectSameFactors(const criteria::SafetyFactors& a, const criteria::SafetyFactors& b,
                       const std::string& where) {
  for (const criteria::Criterion criterion : criteria::allCriteria) {
    const criteria::SafetyFactor& x = a.of(criterion);
    const criteria::SafetyFactor& y = b.of(criterion);
    ASSERT_EQ(x.value.has_value(), y.value.has_value()) << where;
    if (x.value) {
      EXPECT_NEAR(*x.value, *y.value, agreement * std::fabs(*y.value)) << where;
    } else {
      EXPECT_EQ(x.reason, y.reason) << where;
    }
  }
}

// The row and the companion, on the same double tensor.
void expectRowAndCompanionAgree(const numerics::Matrix3& t, const criteria::Strengths& material,
                                const std::string& where) {
  batch::AnalysisSettings settings;
  settings.directions = true;
  settings.strengths = material;
  const batch::RowResult row = batch::analyseRow(componentsOf(t), settings);
  // The report's values stand in for the single-precision pass.
  const companion::WorkedSolution w = companion::workedSolutionOf(t, {row.axes.values, {}});
  const companion::Decomposition d = companion::decompositionOf(t, TensorQuantity::Stress);
  const double radius = radiusOf(row.axes.values);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(w.roots.roots[k], row.axes.values[k], agreement * radius) << where;
  }
  EXPECT_NEAR(d.vonMises, row.measures[1], agreement * row.measures[1]) << where;
  if (w.roots.rootCase == companion::RootCase::Distinct) {
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(std::fabs(numerics::dot(w.directions[k].direction, row.axes.directions[k])), 1.0,
                  agreement)
          << where;
    }
  }
  expectSameFactors(row.factors, criteria::safetyFactors(w.roots.roots, material), where);
}

TEST(ProgramsAgree, RowAndCompanionAtEveryScale) {
  testing::RandomMatrices random(20261214);
  for (const double scale : {1e-300, 1e-200, 1e-100, 1e-10, 1.0, 1e10, 1e100, 1e200, 1e300}) {
    for (const auto& s : spectra) {
      for (int n = 0; n < 50; ++n) {
        const testing::RotatedDiagonal t =
            testing::rotatedDiagonal(random, s[0] * scale, s[1] * scale, s[2] * scale);
        expectRowAndCompanionAgree(t.tensor, materialAt(scale),
                                   "scale 1e" + std::to_string(std::lround(std::log10(scale))) +
                                       ", case " + std::to_string(n));
      }
    }
  }
}

std::string numberText(double x) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
  return std::string(buffer, result.ptr);
}

// A data file of kind 1 with tensor `t` and no directions.
std::string dataFileOf(const numerics::Matrix3& t) {
  std::string text = "t\n\n\n\n\n1\nu\nMPa\nt\n";
  for (const numerics::Vector3& row : t) {
    text += numberText(row[0]) + ' ' + numberText(row[1]) + ' ' + numberText(row[2]) + '\n';
  }
  return text + "0\n";
}

// The tensor rounded to single precision, symmetric.
numerics::Matrix3 inSinglePrecision(const numerics::Matrix3& t) {
  numerics::Matrix3 m{};
  for (int i = 0; i < 3; ++i) {
    for (int j = i; j < 3; ++j) m[i][j] = m[j][i] = static_cast<float>(t[i][j]);
  }
  return m;
}

TEST(ProgramsAgree, PictureRowAndCompanionOfADataFile) {
  testing::RandomMatrices random(20261215);
  for (const double scale : {1e-6, 1e-3, 1.0, 1e3, 1e6}) {
    for (const auto& s : spectra) {
      for (int n = 0; n < 20; ++n) {
        const numerics::Matrix3 t = inSinglePrecision(
            testing::rotatedDiagonal(random, s[0] * scale, s[1] * scale, s[2] * scale).tensor);
        const std::string where = "scale " + std::to_string(scale) + ", case " + std::to_string(n);
        const std::string text = dataFileOf(t);
        MemoryByteSource bytes(text);
        RecordReader records(bytes);
        ProblemDataReader data(records, "datos.txt");
        ProblemData problem;
        const ProblemRead read = readProblem(data, problem);
        ASSERT_FALSE(read) << where;
        const ProblemAnalysis analysis = analyseProblem(problem);
        const ProblemCompanion companion = problemCompanionOf(analysis, problem);
        const criteria::Strengths material = materialAt(scale);
        const mohr::DataFilePicture picture =
            mohr::pictureOfRead(problem, read, analysis, {}, {"datos.txt", material});
        ASSERT_EQ(picture.problem.picture.panels.size(), 1u) << where;
        const mohr::Panel& panel = picture.problem.picture.panels[0];
        ASSERT_TRUE(panel.failure) << where;

        batch::AnalysisSettings settings;
        settings.strengths = material;
        const batch::RowResult row = batch::analyseRow(componentsOf(t), settings);
        const double radius = radiusOf(row.axes.values);
        for (int k = 0; k < 3; ++k) {
          EXPECT_NEAR(analysis.passes[0].doublePrincipal[k], row.axes.values[k], agreement * radius)
              << where;
          EXPECT_NEAR(companion.passes[0].solution.roots.roots[k], row.axes.values[k],
                      agreement * radius)
              << where;
        }
        EXPECT_NEAR(companion.passes[0].decomposition.vonMises, row.measures[1],
                    agreement * row.measures[1])
            << where;
        expectSameFactors(panel.failure->assessed.factors, row.factors, where);
      }
    }
  }
}

}  // namespace
}  // namespace tensor3d
