// Numbers as the plane view writes them, in its picture and its steps alike:
// values to five significant digits, with what is only rounding beside the
// circle's size written 0; angles in degrees with two decimals.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "analysis/plane_view.hpp"

namespace tensor3d::mohr {

// `value`, one of the view's normal or shear values.
std::string planeValueText(const PlaneView& view, double value);

// The same in parentheses when negative, for a value put into a formula.
std::string substitutedText(const PlaneView& view, double value);

std::string angleText(double degrees);

// The parts one after the other: one call where a chain of + would inline
// a string's growth at every step.
std::string joined(std::initializer_list<std::string_view> parts);

}  // namespace tensor3d::mohr
