#include "textio/number_fields.hpp"

#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string_view>

#include "textio/field_text.hpp"
#include "textio/rounded_decimal.hpp"

namespace tensor3d {
namespace {

// The most decimals or digits a field may show: what a FieldText has room for.
[[maybe_unused]] constexpr int maxDecimals = 80;

// E, the exponent's sign and at least two digits.
void appendExponent(FieldText& text, int exponent) {
  text.push('E');
  text.push(exponent < 0 ? '-' : '+');
  const int magnitude = std::abs(exponent);
  if (magnitude < 10) text.push('0');
  text.appendInteger(magnitude);
}

void appendRightJustified(std::string& out, bool minus, std::string_view body, int width) {
  const std::size_t length = body.size() + (minus ? 1 : 0);
  const auto room = static_cast<std::size_t>(width);
  if (length > room) {
    out.append(room, '*');
    return;
  }
  // The field's blanks in one step, then the sign and the body at its end.
  const std::size_t start = out.size();
  out.resize(start + room, ' ');
  char* const bodyStart = out.data() + start + room - body.size();
  body.copy(bodyStart, body.size());
  if (minus) bodyStart[-1] = '-';
}

// Not-a-number and the infinities read the same in every kind of real field.
bool appendSpecialValue(std::string& out, float value, int width) {
  if (std::isnan(value)) {
    appendRightJustified(out, false, "NaN", width);
    return true;
  }
  if (!std::isinf(value)) return false;
  const bool minus = value < 0.0f;
  const std::string_view word = width >= (minus ? 9 : 8) ? "Infinity" : "Inf";
  appendRightJustified(out, minus, word, width);
  return true;
}

}  // namespace

void appendFreeFormReal(std::string& out, float value) {
  if (appendSpecialValue(out, value, freeFormRealWidth)) return;
  const float magnitude = std::fabs(value);
  const bool minus = value < 0.0f;
  FieldText text;
  // Below 0.09 or from 10^7 on, no rounding to seven digits brings a value
  // into the form without exponent: only the eight digits are worked out.
  if (magnitude >= 0.09f && magnitude < 1.0e7f) {
    const Significand seven = roundToSignificant(magnitude, 7);
    // Digits before the point once the value is written 0.d1...d7 times 10^D.
    const int before = seven.exponent + 1;
    if (before >= 0 && before <= 7) {
      const std::string_view digits = seven.digits.view();
      const auto split = static_cast<std::size_t>(before);
      if (before == 0) text.push('0');
      text.append(digits.substr(0, split));
      text.push('.');
      text.append(digits.substr(split));
      appendRightJustified(out, minus, text.view(), freeFormRealWidth - 4);
      out.append(4, ' ');
      return;
    }
  }
  const Significand eight = roundToSignificant(magnitude, 8);
  const std::string_view digits = eight.digits.view();
  text.push(digits[0]);
  text.push('.');
  text.append(digits.substr(1));
  appendExponent(text, eight.exponent);
  appendRightJustified(out, minus, text.view(), freeFormRealWidth);
}

void appendFixedField(std::string& out, float value, int width, int decimals) {
  assert(decimals >= 0 && decimals <= maxDecimals);
  if (appendSpecialValue(out, value, width)) return;
  FieldText text;
  appendFixedDigits(text, std::fabs(value), decimals);
  if (decimals == 0) text.push('.');
  std::string_view body = text.view();
  const bool minus = value < 0.0f && body.find_first_of("123456789") != std::string_view::npos;
  // Below 1 the zero before the point is shown only when the field has room.
  if (body.size() + (minus ? 1 : 0) > static_cast<std::size_t>(width) && body.starts_with("0.")) {
    body.remove_prefix(1);
  }
  appendRightJustified(out, minus, body, width);
}

void appendExponentField(std::string& out, float value, int width, int digits) {
  assert(digits >= 1 && digits <= maxDecimals);
  if (appendSpecialValue(out, value, width)) return;
  const float magnitude = std::fabs(value);
  const Significand rounded = roundToSignificant(magnitude, digits);
  FieldText text;
  text.append("0.");
  text.append(rounded.digits.view());
  appendExponent(text, magnitude == 0.0f ? 0 : rounded.exponent + 1);
  // Rounding to significant digits keeps a nonzero value's digits nonzero.
  appendRightJustified(out, value < 0.0f, text.view(), width);
}

void appendIntegerField(std::string& out, std::int32_t value, int width) {
  FieldText text;
  text.appendInteger(value);
  appendRightJustified(out, false, text.view(), width);
}

void appendInteger(std::string& out, std::int64_t value) {
  FieldText text;
  text.appendInteger(value);
  out += text.view();
}

}  // namespace tensor3d
