#include "companion/principal_directions.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "companion/trigonometric_roots.hpp"
#include "numerics/symmetric_eigen3.hpp"
#include "tests/support/rotated_diagonal.hpp"

namespace tensor3d::companion {
namespace {

using namespace numerics;

Vector3 columnOf(const Matrix3& m, int k) { return {m[0][k], m[1][k], m[2][k]}; }

struct Solved {
  TrigonometricRoots roots;
  std::array<PrincipalDirection, 3> directions;
};

// As the worked solution finds them.
Solved solvedOf(const Matrix3& t, const std::array<Vector3, 3>& reported) {
  const PrincipalAxes axes = principalAxes(symmetricTensorOf(t));
  const TrigonometricRoots roots = trigonometricRootsOf(t, axes.values);
  return {roots, principalDirectionsOf(t, roots.rootCase, axes, reported)};
}

double residual(const Matrix3& t, double root, const Vector3& n) {
  Vector3 r{};
  for (int i = 0; i < 3; ++i) r[i] = dot(t[i], n) - root * n[i];
  return length(r);
}

// Random tensors with distinct, two equal and three equal principal values,
// the report's directions played by the exact ones with their sense turned
// at random and a small error added: the directions found satisfy
// (T - s I) n = 0, are orthonormal, have the report's sense, and lie where
// the report's do whenever the root is simple.
TEST(PrincipalDirections, SolveTheSystemWithTheReportsSense) {
  struct Case {
    double a, b, c;
    RootCase rootCase;
  };
  const Case cases[] = {{7, 2, -3, RootCase::Distinct},
                        {4, 4, -1, RootCase::EqualLarger},
                        {4, -1, -1, RootCase::EqualSmaller},
                        {-2, -2, -2, RootCase::AllEqual}};
  testing::RandomMatrices random(2026);
  for (const Case& c : cases) {
    for (int trial = 0; trial < 50; ++trial) {
      const testing::RotatedDiagonal rd = testing::rotatedDiagonal(random, c.a, c.b, c.c);
      std::array<Vector3, 3> reported{};
      for (int k = 0; k < 3; ++k) {
        const double sense = random.between(-1, 1) < 0 ? -1.0 : 1.0;
        reported[k] = scaled(columnOf(rd.q, k), sense);
        for (double& x : reported[k]) x += random.between(-1e-7, 1e-7);
      }
      const Solved solved = solvedOf(rd.tensor, reported);
      const TrigonometricRoots& roots = solved.roots;
      ASSERT_EQ(roots.rootCase, c.rootCase);
      const auto& d = solved.directions;
      for (int k = 0; k < 3; ++k) {
        EXPECT_LT(residual(rd.tensor, roots.roots[k], d[k].direction), 1e-13) << k;
        EXPECT_NEAR(length(d[k].direction), 1.0, 1e-12);
        EXPECT_GT(dot(d[k].direction, reported[k]), 0.0);
        if (d[k].method == DirectionMethod::CrossProduct) {
          EXPECT_EQ(d[k].reversed, dot(d[k].crossProduct, reported[k]) < 0.0);
        }
        for (int j = k + 1; j < 3; ++j)
          EXPECT_NEAR(dot(d[k].direction, d[j].direction), 0.0, 1e-12);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(d[k].differenceFromReported[i], 0.0, 1e-6);
      }
    }
  }
}

// The pair of rows crossed is the one whose cross product is longest: with
// the first row of T - s1 I zero, a pair without it.
TEST(PrincipalDirections, CrossNeverUsesADependentPair) {
  const Matrix3 t{Vector3{5, 0, 0}, Vector3{0, 1, 2}, Vector3{0, 2, 1}};
  const std::array<Vector3, 3> reported{Vector3{1, 0, 0}, Vector3{0, 1, 1}, Vector3{0, 1, -1}};
  const Solved solved = solvedOf(t, reported);
  ASSERT_EQ(solved.roots.rootCase, RootCase::Distinct);
  const auto& d = solved.directions;
  EXPECT_EQ(d[0].rows, RowPair::SecondThird);
  EXPECT_NEAR(d[0].direction[0], 1.0, 1e-15);
  EXPECT_NEAR(d[0].crossLength, length(cross(d[0].shifted[1], d[0].shifted[2])), 0.0);
}

// The report of a tensor whose analysis did not converge holds values that
// are not numbers: the directions are still a right-handed orthonormal set.
TEST(PrincipalDirections, AReportWithoutDirectionsStillGivesAxes) {
  const double nan = std::nan("");
  const std::array<Vector3, 3> reported{Vector3{nan, nan, nan}, Vector3{nan, nan, nan},
                                        Vector3{nan, nan, nan}};
  const Matrix3 t{Vector3{3, 0, 0}, Vector3{0, 3, 0}, Vector3{0, 0, 3}};
  const auto d = solvedOf(t, reported).directions;
  EXPECT_NEAR(dot(cross(d[0].direction, d[1].direction), d[2].direction), 1.0, 1e-15);
}

}  // namespace
}  // namespace tensor3d::companion
