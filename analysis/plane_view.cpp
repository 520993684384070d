#include "analysis/plane_view.hpp"

#include <cmath>
#include <numbers>

#include "companion/rotation_from_angles.hpp"
#include "numerics/plane_principal.hpp"
#include "numerics/rotation.hpp"

namespace tensor3d {
namespace {

constexpr double degreesPerRadian = 180 / std::numbers::pi;

// An angle brought into (-90, 90] by a half-turn, which leaves an element's
// faces as they were: a direction and its opposite are one axis.
double withinQuarterTurns(double degrees) {
  if (degrees > 90) return degrees - 180;
  if (degrees <= -90) return degrees + 180;
  return degrees;
}

numerics::Matrix3 tensorOf(const PlaneFaces& faces) {
  return {numerics::Vector3{faces.normalX, faces.shear, 0},
          numerics::Vector3{faces.shear, faces.normalY, 0}, numerics::Vector3{0, 0, 0}};
}

}  // namespace

bool isPlaneTensor(const numerics::Matrix3& tensor) {
  for (int k = 0; k < 3; ++k) {
    if (tensor[2][k] != 0 || tensor[k][2] != 0) return false;
  }
  return numerics::allFinite(tensor);
}

std::optional<PlaneView> planeViewOf(const numerics::Matrix3& tensor, TensorQuantity quantity) {
  if (!isPlaneTensor(tensor)) return std::nullopt;
  PlaneView view;
  view.quantity = quantity;
  // The upper triangle, as the rest of the analysis reads a tensor.
  view.axes = {tensor[0][0], tensor[1][1], tensor[0][1]};
  const numerics::PlanePrincipal plane =
      numerics::planePrincipal(view.axes.normalX, view.axes.normalY, view.axes.shear);
  view.centre = plane.centre;
  view.radius = plane.radius;
  view.larger = plane.larger;
  view.smaller = plane.smaller;
  if (plane.radius > 0) {
    PlaneAngles angles;
    angles.principal = withinQuarterTurns(std::atan2(plane.across, plane.along) * degreesPerRadian);
    angles.shear = withinQuarterTurns(angles.principal - 45);
    const double half = view.axes.normalX / 2 - view.axes.normalY / 2;
    if (half != 0) angles.tangentOfTwice = view.axes.shear / half;
    view.angles = angles;
  }
  return view;
}

PlaneFaces facesTurnedBy(const PlaneView& view, double degrees) {
  const numerics::Matrix3 turned = numerics::rotated(
      tensorOf(view.axes),
      companion::rotationFromAngles(companion::AngleConvention::ZYX, degrees, 0, 0));
  return {turned[0][0], turned[1][1], turned[0][1]};
}

}  // namespace tensor3d
