#include "companion/axes_check.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "companion/rotation_from_angles.hpp"

namespace tensor3d::companion {
namespace {

using namespace numerics;

TEST(AxesCheck, TellsOrthonormalFromWhatIsNot) {
  struct Case {
    Matrix3 rows;
    AxesStatus status;
  };
  const double nan = std::nan("");
  const Case cases[] = {
      // Cosines typed to four decimals.
      {{Vector3{0.7071, 0.7071, 0}, Vector3{-0.7071, 0.7071, 0}, Vector3{0, 0, 1}},
       AxesStatus::Orthonormal},
      {{Vector3{1, 1, 0}, Vector3{-1, 1, 0}, Vector3{0, 0, 1}}, AxesStatus::NotOrthonormal},
      {{Vector3{1, 0, 0}, Vector3{0.1, 1, 0}, Vector3{0, 0, 1}}, AxesStatus::NotOrthonormal},
      {{Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, -1}}, AxesStatus::LeftHanded},
      {{Vector3{1, 0, 0}, Vector3{2, 0, 0}, Vector3{0, 0, 1}}, AxesStatus::Degenerate},
      {{Vector3{0, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}}, AxesStatus::Degenerate},
      {{Vector3{nan, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}}, AxesStatus::Degenerate},
  };
  for (const Case& c : cases) EXPECT_EQ(checkAxes(c.rows).status, c.status);
}

// Gram-Schmidt keeps the first axis's direction and the plane of the first
// two, and always gives right-handed orthonormal axes.
TEST(AxesCheck, NormalisationGivesRightHandedAxesKeepingTheFirstAndThePlane) {
  const Matrix3 typed{Vector3{2, 2, 0}, Vector3{-1, 3, 0.5}, Vector3{0, 0, -5}};
  const NormalisedAxes n = normalisedAxes(typed);
  ASSERT_TRUE(n.possible);
  EXPECT_EQ(checkAxes(n.axes).status, AxesStatus::Orthonormal);
  EXPECT_LT(checkAxes(n.axes).largestDeviation, 1e-15);
  EXPECT_NEAR(n.axes[0][0], std::sqrt(0.5), 1e-15);
  EXPECT_NEAR(n.axes[0][1], std::sqrt(0.5), 1e-15);
  EXPECT_NEAR(dot(n.axes[1], cross(typed[0], typed[1])), 0.0, 1e-15);
  EXPECT_GT(dot(n.axes[1], typed[1]), 0.0);
  // Axes already orthonormal come back as they were.
  const Matrix3 r = rotationFromAngles(AngleConvention::ZXZ, 10, 20, 30);
  const NormalisedAxes same = normalisedAxes(r);
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(same.axes[i][j], r[i][j], 1e-15);
  }
  EXPECT_FALSE(normalisedAxes({Vector3{1, 2, 3}, Vector3{-2, -4, -6}, Vector3{}}).possible);
}

}  // namespace
}  // namespace tensor3d::companion
