// The plane view as an SVG document: Mohr's circle of the plane with the
// faces X and Y, the principal values and the angle 2 theta_p, and the
// element drawn at 0, at theta_p and at a typed theta, its faces' values
// beside their arrows.
#pragma once

#include <string>

#include "analysis/plane_view.hpp"

namespace tensor3d::mohr {

std::string planePicture(const PlaneView& view, double thetaDegrees);

}  // namespace tensor3d::mohr
