// A double in the general form with a precision (the shorter of fixed and
// scientific notation, trailing zeros dropped): the characters writeReal
// writes, for a fraction of its work on the values a table holds.
#pragma once

namespace tensor3d {

// Writes `value` into [first, last) as writeReal(first, last, value,
// NumberForm::general, precision) does; returns the end of the text.
// `precision` is 1 to 17; the room must hold 32 characters.
char* writeGeneral(char* first, char* last, double value, int precision);

}  // namespace tensor3d
