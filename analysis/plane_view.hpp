// Plane stress and plane strain as the textbooks draw them: a tensor whose z
// row and column are zero, seen in its xy plane. Mohr's circle of the plane,
// the principal angle, the angle of the largest in-plane shear and the faces
// of an element turned by any angle, in double precision, from the numerics
// of the whole analysis (the plane's 2x2 eigen-solution, the rotation).
//
// Conventions: angles in degrees, counterclockwise positive from x. For
// strains the shear is the tensor one, gamma_xy / 2, and so is every shear
// below.
#pragma once

#include <optional>

#include "numerics/matrix3.hpp"
#include "tensor/tensor_quantity.hpp"

namespace tensor3d {

// The faces of an element whose x' axis is turned by an angle from x: the
// normal values on the faces normal to x' and y', and the shear on them.
struct PlaneFaces {
  double normalX = 0;  // sigma_x' (epsilon_x')
  double normalY = 0;  // sigma_y' (epsilon_y')
  double shear = 0;    // tau_x'y' (gamma_x'y' / 2)
};

// The angles of a plane whose circle has a radius: the principal angle
// theta_p, from x to the direction of the larger in-plane value, in
// (-90, 90]; the angle theta_s = theta_p - 45 of the face whose shear is the
// largest positive one (+R, on faces of normal value `centre`), brought into
// (-90, 90] by a half-turn, which leaves the faces as they were;
// and tan 2 theta_p = 2 tau_xy / (sigma_x - sigma_y), none when
// sigma_x = sigma_y (2 theta_p = +-90).
struct PlaneAngles {
  double principal = 0;
  double shear = 0;
  std::optional<double> tangentOfTwice;
};

struct PlaneView {
  TensorQuantity quantity = TensorQuantity::Stress;
  PlaneFaces axes;     // the faces at 0: sigma_x, sigma_y, tau_xy
  double centre = 0;   // (sigma_x + sigma_y) / 2
  double radius = 0;   // the largest in-plane shear
  double larger = 0;   // sigma_1 of the plane: centre + radius
  double smaller = 0;  // sigma_2 of the plane: centre - radius
  // None when the radius is zero (hydrostatic in the plane): every direction
  // of the plane is principal, and no angle is singled out.
  std::optional<PlaneAngles> angles;
};

// Whether the z row and column of `tensor` are exactly zero and its other
// components finite.
bool isPlaneTensor(const numerics::Matrix3& tensor);

// The view of a plane tensor; none when `tensor` is not plane.
std::optional<PlaneView> planeViewOf(const numerics::Matrix3& tensor, TensorQuantity quantity);

// The faces of the element turned by `degrees` (counterclockwise).
PlaneFaces facesTurnedBy(const PlaneView& view, double degrees);

}  // namespace tensor3d
