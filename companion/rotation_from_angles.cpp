#include "companion/rotation_from_angles.hpp"

#include <cmath>
#include <numbers>

namespace tensor3d::companion {
namespace {

enum class Axis { X, Y, Z };

// The rotation of a vector by `degrees` about `axis`.
numerics::Matrix3 about(Axis axis, double degrees) {
  const double angle = degrees * (std::numbers::pi / 180.0);
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  switch (axis) {
    case Axis::X:
      return {numerics::Vector3{1.0, 0.0, 0.0}, numerics::Vector3{0.0, c, -s},
              numerics::Vector3{0.0, s, c}};
    case Axis::Y:
      return {numerics::Vector3{c, 0.0, s}, numerics::Vector3{0.0, 1.0, 0.0},
              numerics::Vector3{-s, 0.0, c}};
    case Axis::Z: break;
  }
  return {numerics::Vector3{c, -s, 0.0}, numerics::Vector3{s, c, 0.0},
          numerics::Vector3{0.0, 0.0, 1.0}};
}

}  // namespace

numerics::Matrix3 rotationFromAngles(AngleConvention convention, double aDegrees, double bDegrees,
                                     double cDegrees) {
  const Axis second = convention == AngleConvention::ZYX ? Axis::Y : Axis::X;
  const Axis third = convention == AngleConvention::ZYX ? Axis::X : Axis::Z;
  // Rotations about the moving axes compose from the right: the columns of
  // the product are the new axes in the old ones.
  const numerics::Matrix3 columns = numerics::product(
      numerics::product(about(Axis::Z, aDegrees), about(second, bDegrees)), about(third, cDegrees));
  return numerics::transposed(columns);
}

}  // namespace tensor3d::companion
