// Numbers as the picture writes them: locale-independent, short, and never
// "-0", which a reader would take for a different value.
#pragma once

#include <string>

namespace tensor3d::mohr {

// A pixel coordinate or length: at most two decimals, trailing zeros dropped.
void appendCoordinate(std::string& out, double value);

// A value rounded to `digits` significant digits, in fixed or exponent form,
// whichever is shorter; trailing zeros dropped.
void appendSignificant(std::string& out, double value, int digits);

// A value with exactly `decimals` decimals, in fixed-point or scientific form
// (where the decimals are those of the mantissa); zero is written "0".
void appendWithDecimals(std::string& out, double value, bool scientific, int decimals);

}  // namespace tensor3d::mohr
