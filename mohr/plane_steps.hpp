// The worked steps of the plane view in Spanish: each formula with the
// view's numbers put in, as the page shows them under "Vista plana".
#pragma once

#include <string>
#include <vector>

#include "analysis/plane_view.hpp"

namespace tensor3d::mohr {

// One line a step; `turned` is facesTurnedBy(view, thetaDegrees).
std::vector<std::string> planeSteps(const PlaneView& view, double thetaDegrees,
                                    const PlaneFaces& turned);

}  // namespace tensor3d::mohr
