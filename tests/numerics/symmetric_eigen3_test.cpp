// What the accuracy property test cannot see from outside: the exact cases,
// the frame's conventions and the values without directions.
#include "numerics/symmetric_eigen3.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/support/random_matrices.hpp"

namespace tensor3d::numerics {
namespace {

TEST(SymmetricEigen3, DiagonalAndPlaneTensorsAreExact) {
  const PrincipalAxes diagonal = principalAxes({2, 3, 1, 0, 0, 0});
  EXPECT_EQ(diagonal.values, (std::array<double, 3>{3, 2, 1}));
  EXPECT_EQ(diagonal.directions[0], (Direction{0, 1, 0}));
  EXPECT_EQ(diagonal.directions[1], (Direction{1, 0, 0}));
  // Plane stress: the normal to the plane is principal with szz exactly.
  const PrincipalAxes plane = principalAxes({-1500, 0.0025, 0, 100, 0, 0});
  EXPECT_EQ(plane.values[1], 0.0);
  EXPECT_EQ(plane.directions[1], (Direction{0, 0, 1}));
  // Repeated values keep the axes' order.
  const PrincipalAxes repeated = principalAxes({5, 5, 5, 0, 0, 0});
  EXPECT_EQ(repeated.directions[0], (Direction{1, 0, 0}));
  EXPECT_EQ(repeated.directions[2], (Direction{0, 0, 1}));
}

TEST(SymmetricEigen3, FramesAreRightHandedWithTheSignRule) {
  testing::RandomMatrices random(7);
  for (int i = 0; i < 20000; ++i) {
    SymmetricTensor t{random.between(-1, 1), random.between(-1, 1), random.between(-1, 1),
                      random.between(-1, 1), random.between(-1, 1), random.between(-1, 1)};
    // Two values equal, in axes turned by the off-diagonal terms.
    if (i % 2 == 0) t.yy = t.xx, t.xy = 0, t.yz = t.xz;
    const PrincipalAxes axes = principalAxes(t);
    const auto& n = axes.directions;
    for (std::size_t k = 0; k < 3; ++k) {
      for (std::size_t j = 0; j < 3; ++j) {
        ASSERT_NEAR(dot(n[k], n[j]), k == j ? 1.0 : 0.0, 1e-14) << i;
      }
    }
    const Direction third{n[0][1] * n[1][2] - n[0][2] * n[1][1],
                          n[0][2] * n[1][0] - n[0][0] * n[1][2],
                          n[0][0] * n[1][1] - n[0][1] * n[1][0]};
    EXPECT_EQ(third, n[2]);
    for (std::size_t k = 0; k < 2; ++k) {
      std::size_t largest = 0;
      for (std::size_t j = 1; j < 3; ++j) {
        if (std::fabs(n[k][j]) > std::fabs(n[k][largest])) largest = j;
      }
      EXPECT_GT(n[k][largest], 0) << i;
    }
    EXPECT_EQ(principalValues(t), axes.values) << i;
  }
}

TEST(SymmetricEigen3, SubnormalAndHugeComponents) {
  const double tiny = std::numeric_limits<double>::denorm_min() * 4;
  const PrincipalAxes small = principalAxes({tiny, 0, 0, tiny, tiny, tiny});
  EXPECT_GT(small.values[0], 0);
  EXPECT_TRUE(std::isfinite(small.values[2]));
  const PrincipalAxes huge = principalAxes({1e300, -1e300, 1e300, 1e300, 1e300, -1e300});
  for (const double v : huge.values) EXPECT_TRUE(std::isfinite(v));
  EXPECT_NEAR(huge.values[0] + huge.values[1] + huge.values[2], 1e300, 1e288);
}

}  // namespace
}  // namespace tensor3d::numerics
