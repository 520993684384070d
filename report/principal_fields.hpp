// The fields that show the ordered principal values and the extreme shear.
// The report prints them; the picture labels its marks with the same digits,
// asterisks of a field too narrow included, so both take them from here.
#pragma once

#include <string>

#include "textio/record_layout.hpp"

namespace tensor3d {

// The ordered principal values: four decimals for stresses, seven for strains.
constexpr LayoutElement principalValueField(bool strain, int repeat = 1) {
  return layout::fixed(12, strain ? 7 : 4, repeat);
}

// One principal value as its field shows it, without the field's blanks.
std::string principalValueDigits(bool strain, float value);

// The extreme shear stress or strain as its free-form record shows it,
// without the blanks around it.
std::string extremeShearDigits(float value);

}  // namespace tensor3d
