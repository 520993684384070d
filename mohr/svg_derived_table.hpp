// The table of values derived from the principal values, with the meaning of
// its less common symbols, and the legend of the plot's marks.
#pragma once

#include <string>
#include <string_view>

#include "mohr/mohr_model.hpp"

namespace tensor3d::mohr {

// Drawn at the right of the plot from `top` down; returns the baseline of
// its last line, under which the legend goes. Stress values carry the units: the second invariant
// their square, the third their cube.
double appendDerivedTable(std::string& out, const Panel& panel, std::string_view units, double top);

}  // namespace tensor3d::mohr
