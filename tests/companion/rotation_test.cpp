// The tensor in other axes: R from angles in both conventions, T' = R T R^T.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "companion/rotated_tensor.hpp"
#include "companion/rotation_from_angles.hpp"
#include "companion/trigonometric_roots.hpp"
#include "companion/worked_solution.hpp"
#include "numerics/symmetric_eigen3.hpp"
#include "tests/support/rotated_diagonal.hpp"

namespace tensor3d::companion {
namespace {

using namespace numerics;

constexpr double degrees = 180.0 / std::numbers::pi;

double largestDifference(const Matrix3& a, const Matrix3& b) {
  double largest = 0.0;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) largest = std::max(largest, std::fabs(a[i][j] - b[i][j]));
  }
  return largest;
}

double determinant(const Matrix3& m) { return dot(m[0], cross(m[1], m[2])); }

const Matrix3 example{Vector3{80, 30, -20}, Vector3{30, -40, 10}, Vector3{-20, 10, 60}};

TEST(RotationFromAngles, IsAProperRotationInEveryConventionForRandomAngles) {
  testing::RandomMatrices random(1234);
  for (const AngleConvention convention : {AngleConvention::ZYX, AngleConvention::ZXZ}) {
    for (int trial = 0; trial < 200; ++trial) {
      const Matrix3 r = rotationFromAngles(convention, random.between(-360, 360),
                                           random.between(-360, 360), random.between(-360, 360));
      EXPECT_LT(largestDifference(product(r, transposed(r)), identity()), 1e-15);
      EXPECT_NEAR(determinant(r), 1.0, 1e-15);
      const RotatedTensor t = rotatedTensorOf(example, r);
      EXPECT_NEAR(t.invariantDifferences[0], 0.0, 1e-12);
      EXPECT_NEAR(t.invariantDifferences[1], 0.0, 1e-9);
      EXPECT_NEAR(t.invariantDifferences[2], 0.0, 1e-6);
    }
  }
}

// Rows of R are the new axes: a turn of a about z takes x' to (cos a, sin a, 0).
TEST(RotationFromAngles, RowsAreTheNewAxesTurnedByTheRightHandRule) {
  const Matrix3 r = rotationFromAngles(AngleConvention::ZYX, 90, 0, 0);
  EXPECT_LT(largestDifference(r, {Vector3{0, 1, 0}, Vector3{-1, 0, 0}, Vector3{0, 0, 1}}), 1e-15);
  // Then 90 degrees about the new y' (old -x): x'' comes to old -z and z''
  // to old y.
  const Matrix3 r2 = rotationFromAngles(AngleConvention::ZYX, 90, 90, 0);
  EXPECT_LT(largestDifference(r2, {Vector3{0, 0, -1}, Vector3{-1, 0, 0}, Vector3{0, 1, 0}}), 1e-15);
}

// The same turn written in each convention gives the same R: single turns
// about one axis, and for random angles about z, y', x'' the Euler angles
// read back from that R.
TEST(RotationFromAngles, TheConventionsAgreeOnEquivalentRotations) {
  struct Pair {
    double zyx[3];
    double zxz[3];
  };
  const Pair pairs[] = {
      {{35, 0, 0}, {35, 0, 0}},     // about z
      {{35, 0, 0}, {0, 0, 35}},     // about z, as the last turn
      {{0, 0, 35}, {0, 35, 0}},     // about x
      {{0, 35, 0}, {90, 35, -90}},  // about y: x' turned onto y first
  };
  for (const Pair& p : pairs) {
    EXPECT_LT(
        largestDifference(rotationFromAngles(AngleConvention::ZYX, p.zyx[0], p.zyx[1], p.zyx[2]),
                          rotationFromAngles(AngleConvention::ZXZ, p.zxz[0], p.zxz[1], p.zxz[2])),
        1e-15);
  }
  testing::RandomMatrices random(99);
  for (int trial = 0; trial < 200; ++trial) {
    const Matrix3 r = rotationFromAngles(AngleConvention::ZYX, random.between(-180, 180),
                                         random.between(-89, 89), random.between(-180, 180));
    // R^T = Rz(a) Rx(b) Rz(c): its (3,3) element is cos b, its third column
    // (sin a sin b, -cos a sin b) and third row (sin b sin c, sin b cos c).
    const Matrix3 q = transposed(r);
    const double b = std::acos(q[2][2]) * degrees;
    const double a = std::atan2(q[0][2], -q[1][2]) * degrees;
    const double c = std::atan2(q[2][0], q[2][1]) * degrees;
    EXPECT_LT(largestDifference(r, rotationFromAngles(AngleConvention::ZXZ, a, b, c)), 1e-12);
  }
}

// Rows of R the principal directions of the worked solution: T' is the
// diagonal of the principal values, in order.
TEST(RotatedTensor, PrincipalAxesGiveThePrincipalValues) {
  testing::RandomMatrices random(31);
  for (int trial = 0; trial < 100; ++trial) {
    const Matrix3 t = testing::rotatedDiagonal(random, random.between(-100, 100),
                                               random.between(-100, 100), random.between(-100, 100))
                          .tensor;
    const WorkedSolution w = workedSolutionOf(t, {principalValues(symmetricTensorOf(t)), {}});
    const TrigonometricRoots& roots = w.roots;
    const Matrix3 r{w.directions[0].direction, w.directions[1].direction,
                    w.directions[2].direction};
    const RotatedTensor p = rotatedTensorOf(t, r);
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        EXPECT_NEAR(p.rotated[i][j], i == j ? roots.roots[i] : 0.0, 1e-12 * 100) << i << j;
      }
      EXPECT_NEAR(p.planes[i].normal, roots.roots[i], 1e-12 * 100);
      EXPECT_NEAR(p.planes[i].shear, 0.0, 1e-12 * 100);
    }
  }
}

// Plane stress turned counterclockwise about z by theta, the book's
// sx1 = (sx + sy)/2 + (sx - sy)/2 cos 2 theta + txy sin 2 theta and
// tx1y1 = -(sx - sy)/2 sin 2 theta + txy cos 2 theta: 6500, 1700, 2750 psi at
// 60 degrees give 4100 - 1200 + 2381.6 = 5281.6 psi (the book's 5280),
// -2078.5 - 1375 = -3453.5 psi (-3450) and 8200 - 5281.6 = 2918.4 psi (2920);
// 80, 52, 48 MPa at 25 degrees give 111.77, 20.13 and 20.23 MPa (111.8, 20.1,
// 20.2). The problem numbers and answers are those of the book's solutions;
// the edition is not named, as it could not be confirmed.
TEST(RotatedTensor, GivesTheBooksStressesOnAnInclinedElement) {
  struct Problem {
    std::string source;
    double sx, sy, txy, theta;
    double sx1, tx1y1, sy1;
    double halfDigit;
  };
  const Problem problems[] = {
      {"Gere, Mechanics of Materials, Problem 7.2-1", 6500, 1700, 2750, 60, 5280, -3450, 2920, 5},
      {"Gere, Mechanics of Materials, Problem 7.2-2", 80, 52, 48, 25, 111.8, 20.1, 20.2, 0.05},
  };
  for (const Problem& p : problems) {
    const Matrix3 t{Vector3{p.sx, p.txy, 0}, Vector3{p.txy, p.sy, 0}, Vector3{0, 0, 0}};
    for (const AngleConvention convention : {AngleConvention::ZYX, AngleConvention::ZXZ}) {
      const RotatedTensor r = rotatedTensorOf(t, rotationFromAngles(convention, p.theta, 0, 0));
      EXPECT_NEAR(r.rotated[0][0], p.sx1, p.halfDigit) << p.source;
      EXPECT_NEAR(r.rotated[0][1], p.tx1y1, p.halfDigit) << p.source;
      EXPECT_NEAR(r.rotated[1][1], p.sy1, p.halfDigit) << p.source;
      EXPECT_NEAR(r.planes[0].normal, r.rotated[0][0], 0.0);
      EXPECT_NEAR(r.planes[0].shear, std::fabs(r.rotated[0][1]), 1e-12);
    }
  }
}

}  // namespace
}  // namespace tensor3d::companion
