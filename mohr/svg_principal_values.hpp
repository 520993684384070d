// The principal values and the extreme shear, labelled with the report's digits.
#pragma once

#include <string>
#include <string_view>

#include "mohr/mohr_geometry.hpp"
#include "mohr/mohr_model.hpp"
#include "mohr/text_box.hpp"

namespace tensor3d::mohr {

// Marks on the normal axis with dashed guides down to labels under the plot;
// labels that would overlap go to further rows. Returns the baseline of the
// lowest row.
double appendPrincipalValues(std::string& out, const PlotMapping& mapping, double normalAxisY,
                             const Panel& panel, std::string_view units);

// The mark at the top of the outer circle and its label above it. Returns
// the room the label takes.
TextBox appendExtremeShear(std::string& out, const PlotMapping& mapping, const MohrCircle& outer,
                           const Panel& panel, std::string_view units);

}  // namespace tensor3d::mohr
