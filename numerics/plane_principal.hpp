// The principal values and the larger one's direction of a symmetric 2x2
// tensor [[p, s], [s, q]]: Mohr's circle of a plane, exactly formed where the
// shear is zero and without overflow for any finite components.
#pragma once

namespace tensor3d::numerics {

struct PlanePrincipal {
  double centre = 0;   // (p + q) / 2
  double radius = 0;   // sqrt(((p - q) / 2)^2 + s^2)
  double larger = 0;   // centre + radius
  double smaller = 0;  // centre - radius
  // The unit direction of the larger value in the plane's two axes; (1, 0)
  // when the two values are equal.
  double along = 1;
  double across = 0;
};

PlanePrincipal planePrincipal(double p, double q, double shear);

}  // namespace tensor3d::numerics
