// The safety factors beside a panel, with why a factor is missing, the
// governing criterion of each group of materials (named only when several
// groups have one) and the legend of the envelopes drawn.
#pragma once

#include <string>

#include "criteria/safety_factor.hpp"
#include "mohr/envelope_geometry.hpp"
#include "mohr/mohr_model.hpp"

namespace tensor3d::mohr {

// A factor as the table writes it: six significant digits, or a dash when it
// has none.
std::string factorText(const criteria::SafetyFactor& factor);

// Drawn at the right of the plot under `top`; returns the baseline of its
// last line. `envelopes` are those drawn over the panel (none on a strain
// panel).
double appendFactorTable(std::string& out, const FailureCriteria& failure,
                         const Envelopes& envelopes, double top);

}  // namespace tensor3d::mohr
