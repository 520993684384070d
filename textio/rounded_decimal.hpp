// A float's magnitude rounded once to the decimal digits a field shows, to
// nearest with ties to the even digit: the digits that std::to_chars writes
// for the float with the same format and precision, for less work.
#pragma once

#include "textio/field_text.hpp"

namespace tensor3d {

// d1.d2...dcount times ten to the power `exponent`: `count` digits, the first
// of them not 0 unless the magnitude is zero (then all zeros and exponent 0).
struct Significand {
  FieldText digits;
  int exponent = 0;
};

// `magnitude` is zero or positive and finite; `count` is 1 to 80.
Significand roundToSignificant(float magnitude, int count);

// Appends `magnitude` with exactly `decimals` digits after the point (none
// and no point for 0 decimals), as std::to_chars writes it in fixed form.
// `magnitude` is zero or positive and finite; `decimals` is 0 to 80.
void appendFixedDigits(FieldText& text, float magnitude, int decimals);

}  // namespace tensor3d
