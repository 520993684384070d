#include "platform/decimal_text.hpp"

#include <emscripten.h>

namespace tensor3d::platform {
namespace {

// The text is ASCII: each byte is a character. One array of character codes
// for each length is kept between calls, so that a number makes no view and
// no array for the collector to gather.
// clang-format off
EM_JS(double, decimalTextValueInJavaScript, (const char* text, std::size_t length), {
  var arrays = Module.decimalTextCodes || (Module.decimalTextCodes = []);
  var codes = arrays[length] || (arrays[length] = new Array(length));
  for (var i = 0; i < length; ++i) codes[i] = HEAPU8[text + i];
  return Number(String.fromCharCode.apply(null, codes));
});
// clang-format on

}  // namespace

double decimalTextValue(const char* text, std::size_t length) {
  return decimalTextValueInJavaScript(text, length);
}

}  // namespace tensor3d::platform
