// The tensor in axes as a student gives them: the rotated tensor only for a
// proper rotation, the offer to normalise, the normalised axes used when
// asked, and angles in either convention.
#include "companion/axes_rotation.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace tensor3d::companion {
namespace {

using namespace numerics;

const Matrix3 example{Vector3{80, 30, -20}, Vector3{30, -40, 10}, Vector3{-20, 10, 60}};

TEST(AxesRotation, TurnsTheTensorOnlyForAProperRotation) {
  struct Case {
    const char* what;
    AxesGiven given;
    Matrix3 values;
    AxesStatus status;
    bool normalisable;
  };
  const Case cases[] = {
      {"angles about z, y', x''",
       AxesGiven::AnglesZYX,
       {Vector3{30, -20, 75}},
       AxesStatus::Orthonormal,
       true},
      {"Euler angles", AxesGiven::AnglesZXZ, {Vector3{30, -20, 75}}, AxesStatus::Orthonormal, true},
      {"cosines of unequal length",
       AxesGiven::Cosines,
       {Vector3{1, 1, 0}, Vector3{-1, 1, 0}, Vector3{0, 0, 1}},
       AxesStatus::NotOrthonormal,
       true},
      {"a left-handed triad",
       AxesGiven::Cosines,
       {Vector3{0, 1, 0}, Vector3{1, 0, 0}, Vector3{0, 0, 1}},
       AxesStatus::LeftHanded,
       true},
      {"parallel first rows",
       AxesGiven::Cosines,
       {Vector3{1, 0, 0}, Vector3{2, 0, 0}, Vector3{0, 0, 1}},
       AxesStatus::Degenerate,
       false},
      {"the same cosines normalised",
       AxesGiven::CosinesNormalised,
       {Vector3{1, 1, 0}, Vector3{-1, 1, 0}, Vector3{0, 0, -1}},
       AxesStatus::Orthonormal,
       true},
  };
  for (const Case& c : cases) {
    const AxesRotation r = axesRotationOf(example, c.given, c.values);
    EXPECT_EQ(r.check.status, c.status) << c.what;
    EXPECT_EQ(r.turned.has_value(), c.status == AxesStatus::Orthonormal) << c.what;
    EXPECT_EQ(r.normalised.possible, c.normalisable) << c.what;
    if (r.turned) {
      for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(r.turned->invariantDifferences[k], 0.0, 1e-9 * std::pow(100.0, k + 1))
            << c.what;
      }
    }
  }
}

// Asking for the normalised axes uses them: the first axis keeps its
// direction, and the tensor is turned into those axes.
TEST(AxesRotation, NormalisedCosinesAreTheAxesUsed) {
  const Matrix3 typed{Vector3{3, 4, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}};
  const AxesRotation r = axesRotationOf(example, AxesGiven::CosinesNormalised, typed);
  ASSERT_TRUE(r.turned);
  EXPECT_NEAR(r.axes[0][0], 0.6, 1e-15);
  EXPECT_NEAR(r.axes[0][1], 0.8, 1e-15);
  // sx' = n^T T n for n = (0.6, 0.8, 0): 0.36 (80) + 2 (0.48) (30) + 0.64 (-40).
  EXPECT_NEAR(r.turned->rotated[0][0], 28.8 + 28.8 - 25.6, 1e-12);
  EXPECT_EQ(r.axes, r.normalised.axes);
}

}  // namespace
}  // namespace tensor3d::companion
