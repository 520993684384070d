// The digits the report prints for the values the picture labels, so that
// the picture and the report never disagree, asterisks of a field too narrow
// included.
#pragma once

#include <string>

#include "mohr/mohr_model.hpp"

namespace tensor3d::mohr {

// A principal value as the report's ordered principal values show it.
std::string principalDigits(Quantity quantity, float value);

// The extreme shear stress or strain as the report shows it.
std::string extremeShearDigits(float value);

}  // namespace tensor3d::mohr
