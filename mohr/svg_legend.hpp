// The legend at the right of a panel, under the table of derived values:
// what the shading, the points and the marks of the principal values are.
#pragma once

#include <string>

#include "tensor/tensor_quantity.hpp"

namespace tensor3d::mohr {

// Starts two rows below `top`; returns the baseline of its last entry.
// `namedPoints`: the points are the planes of new axes, named, not cases.
double appendLegend(std::string& out, TensorQuantity quantity, double top,
                    bool namedPoints = false);

}  // namespace tensor3d::mohr
