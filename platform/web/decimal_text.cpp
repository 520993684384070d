#include "platform/decimal_text.hpp"

#include <emscripten.h>

namespace tensor3d::platform {
namespace {

// The text is ASCII: each byte is a character.
// clang-format off
EM_JS(double, decimalTextValueInJavaScript, (const char* text, std::size_t length), {
  return Number(String.fromCharCode.apply(null, HEAPU8.subarray(text, text + length)));
});
// clang-format on

}  // namespace

double decimalTextValue(const char* text, std::size_t length) {
  return decimalTextValueInJavaScript(text, length);
}

}  // namespace tensor3d::platform
