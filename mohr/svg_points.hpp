// The points of the listed directions and the cases that have none.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "mohr/mohr_geometry.hpp"
#include "mohr/mohr_model.hpp"
#include "mohr/text_box.hpp"

namespace tensor3d::mohr {

// One point per case in the given order, each labelled with its case number
// or its name.
// Points drawn on the same spot share one label ("1, 2"), which stays legible
// where two labels would overprint each other. Labels keep clear of the
// boxes of `keepClearOf`, the picture's other labels, where they can.
void appendPlanePoints(std::string& out, const PlotMapping& mapping,
                       std::span<const PlanePoint> points, std::span<const TextBox> keepClearOf);

// The notes naming the cases without a point, one per cause, as XML text;
// none when all have one.
std::vector<std::string> pointlessNotes(std::span<const PointlessCase> pointless);

}  // namespace tensor3d::mohr
