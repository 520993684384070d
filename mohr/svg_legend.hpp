// The legend at the right of a panel, under the table of derived values:
// what the shading, the points and the marks of the principal values are.
#pragma once

#include <string>

#include "tensor/tensor_quantity.hpp"

namespace tensor3d::mohr {

// Starts two rows below `top`; returns the baseline of its last entry.
double appendLegend(std::string& out, TensorQuantity quantity, double top);

}  // namespace tensor3d::mohr
