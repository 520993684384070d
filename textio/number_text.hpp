// Numbers to text and back: the one door to the conversions, so that every
// build writes and reads the same characters.
#pragma once

#include <cassert>
#include <charconv>
#include <concepts>
#include <system_error>

namespace tensor3d {

// The forms of std::to_chars for a real number with a precision.
enum class NumberForm { fixed, scientific, general };

// Both defined for float and double.

// Writes `value` into [first, last) as std::to_chars writes it in `form` with
// `precision`; returns the end of the text. The room must suffice.
template <typename Real>
char* writeReal(char* first, char* last, Real value, NumberForm form, int precision);

// Reads a real number as std::from_chars does in its general format: no
// leading blank or plus sign; a text whose value overflows, or is not zero but
// rounds to zero, gives result_out_of_range and leaves `value` as it was.
template <typename Real>
std::from_chars_result readReal(const char* first, const char* last, Real& value);

// Integers convert alike on every build.
template <std::integral Integer>
char* writeInteger(char* first, char* last, Integer value) {
  [[maybe_unused]] const auto [end, error] = std::to_chars(first, last, value);
  assert(error == std::errc{});
  return end;
}

}  // namespace tensor3d
