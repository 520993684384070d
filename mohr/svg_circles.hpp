// The three Mohr circles and the region between them.
#pragma once

#include <string>

#include "mohr/mohr_geometry.hpp"

namespace tensor3d::mohr {

// The pairs a plane can have lie inside the outer circle and outside the two
// inner ones: one even-odd path of the three circles shades exactly that.
void appendAdmissibleRegion(std::string& out, const PlotMapping& mapping,
                            const MohrCircles& circles);

// Full circles, outer first; a circle of radius zero stays an element, a point.
void appendCircles(std::string& out, const PlotMapping& mapping, const MohrCircles& circles);

}  // namespace tensor3d::mohr
