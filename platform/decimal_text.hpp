// WebAssembly only: a decimal number's text read by the JavaScript engine's
// own conversion, which rounds to the nearest double exactly as strtod does
// and is many times faster than the C library's there (whose reading goes
// through software quadruple precision).
#pragma once

#include <cstddef>

namespace tensor3d::platform {

// `text` holds `length` bytes: an optional minus sign, digits with at most
// one point among them and at least one digit, then an optional exponent (e
// or E, an optional sign, digits); at most 20 significant digits, so that
// the conversion is exact by the language's own definition.
double decimalTextValue(const char* text, std::size_t length);

}  // namespace tensor3d::platform
