#include "tensor/directional_analysis.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string_view>

#include "tensor/vector_analysis.hpp"
#include "tests/support/tensor_rows.hpp"

namespace tensor3d {
namespace {

using testing::tensorOf;

constexpr float nan = std::numeric_limits<float>::quiet_NaN();

DirectionEntry entryOf(std::string_view frame, std::array<float, 3> unit) {
  DirectionEntry entry;
  std::ranges::copy(frame, entry.frame.begin());
  entry.unitVector = unit;
  return entry;
}

TEST(FrameOf, OnlyTheSingleCapitalLettersSelectAnAnalysis) {
  EXPECT_EQ(frameOf(entryOf("G", {})), DirectionFrame::General);
  EXPECT_EQ(frameOf(entryOf("G         ", {})), DirectionFrame::General);
  EXPECT_EQ(frameOf(entryOf("P", {})), DirectionFrame::Principal);
  for (const std::string_view other : {"g", "p", "X", "", "GE", " G", "GP", "P        x"}) {
    EXPECT_EQ(frameOf(entryOf(other, {})), DirectionFrame::Other) << '"' << other << '"';
  }
}

TEST(FormUnitVector, DividesByTheLengthAndLeavesAZeroDirectionUndefined) {
  DirectionEntry entry;
  entry.components = {3, 0, -4};
  formUnitVector(entry);
  EXPECT_EQ(entry.unitVector, (std::array<float, 3>{0.6f, 0.0f, -0.8f}));
  entry.components = {0, 0, 0};
  formUnitVector(entry);
  for (const float component : entry.unitVector) EXPECT_TRUE(std::isnan(component));
}

// A direction along a principal axis of a diagonal tensor: the general-axes
// values and the principal-axes values agree, and the principal-axes vector
// is the axis the direction names.
TEST(AnalyseEntry, GeneralFrameGivesBothHalves) {
  const Tensor3 tensor = tensorOf({{{3, 0, 0}, {0, 1, 0}, {0, 0, 2}}});
  PrincipalResult principal;
  ASSERT_TRUE(solvePrincipal(tensor, principal));
  const DirectionAnalysis a = analyseEntry(entryOf("G", {0, 0, 1}), tensor, principal);
  EXPECT_EQ(a.frame, DirectionFrame::General);
  EXPECT_EQ(a.toPrincipalAxes, LinearSolveStatus::Solved);
  EXPECT_EQ(a.general.s, 2.0f);
  EXPECT_EQ(a.general.h, 0.0f);
  EXPECT_EQ(a.principalAxes, (std::array<float, 3>{0, 1, 0}));
  EXPECT_EQ(a.principal.s, 2.0f);
  EXPECT_EQ(a.principal.h, 0.0f);
}

TEST(AnalyseEntry, PrincipalFrameTakesTheDirectionAsGivenInThePrincipalAxes) {
  const Tensor3 tensor = tensorOf({{{1, 2, 0}, {2, 1, 0}, {0, 0, 7}}});
  PrincipalResult principal;
  ASSERT_TRUE(solvePrincipal(tensor, principal));
  const DirectionAnalysis a = analyseEntry(entryOf("P", {1, 0, 0}), tensor, principal);
  EXPECT_EQ(a.frame, DirectionFrame::Principal);
  EXPECT_EQ(a.principalAxes, (std::array<float, 3>{1, 0, 0}));
  EXPECT_EQ(a.principal.s, principal.ordered[0]);
  EXPECT_EQ(a.principal.h, 0.0f);
}

// A cosine table of zeros cannot come from the eigen-solver; it stands for
// any table the solve finds singular.
TEST(AnalyseEntry, SingularCosinesStopTheGeneralFrameAfterItsGeneralHalf) {
  const Tensor3 tensor = tensorOf({{{5, 0, 0}, {0, 5, 0}, {0, 0, 5}}});
  PrincipalResult principal;
  const DirectionAnalysis a = analyseEntry(entryOf("G", {1, 0, 0}), tensor, principal);
  EXPECT_EQ(a.toPrincipalAxes, LinearSolveStatus::Singular);
  EXPECT_EQ(a.general.s, 5.0f);
  EXPECT_EQ(a.principal.w, (std::array<float, 3>{}));
}

TEST(AnalyseEntry, OtherFramesAreNotAnalysed) {
  const Tensor3 tensor = tensorOf({{{5, 1, 0}, {1, 5, 0}, {0, 0, 5}}});
  PrincipalResult principal;
  ASSERT_TRUE(solvePrincipal(tensor, principal));
  const DirectionAnalysis a = analyseEntry(entryOf("g", {1, 0, 0}), tensor, principal);
  EXPECT_EQ(a.frame, DirectionFrame::Other);
  EXPECT_EQ(a.general.w, (std::array<float, 3>{}));
  EXPECT_EQ(a.principal.w, (std::array<float, 3>{}));
}

TEST(VectorAnalysis, ParallelVectorHasZeroShearNotNaN) {
  // Along this principal direction rounding leaves q - s*s below zero.
  const Tensor3 t = tensorOf({{{2, 1, 0}, {1, 2, 0}, {0, 0, 5}}});
  Matrix10 vectorMatrix;
  Matrix10 productMatrix;
  const VectorAnalysis v =
      analyseVector(t, {0.70710683f, 0.70710683f, 0.0f}, vectorMatrix, productMatrix);
  ASSERT_LT(v.q - v.s * v.s, 0.0f);
  EXPECT_EQ(v.h, 0.0f);

  const VectorAnalysis undefined = analyseVector(t, {nan, 0.0f, 0.0f}, vectorMatrix, productMatrix);
  EXPECT_TRUE(std::isnan(undefined.h));
}

TEST(VectorAnalysis, UsesOnlyColumnOneOfTheWorkMatrices) {
  const Tensor3 t = tensorOf({{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}});
  Matrix10 vectorMatrix;
  Matrix10 productMatrix;
  productMatrix(1, 2) = 42.0f;
  const VectorAnalysis v = analyseVector(t, {0.0f, 1.0f, 0.0f}, vectorMatrix, productMatrix);
  EXPECT_EQ(v.w, (std::array<float, 3>{2, 5, 8}));
  EXPECT_EQ(v.q, 93.0f);
  EXPECT_EQ(v.s, 5.0f);
  EXPECT_EQ(v.m, std::sqrt(93.0f));
  EXPECT_EQ(v.h, std::sqrt(68.0f));
  EXPECT_EQ(productMatrix(1, 2), 42.0f);
}

}  // namespace
}  // namespace tensor3d
