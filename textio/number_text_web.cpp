// The conversions where the standard library has no std::to_chars with a
// precision and no std::from_chars for reals: the C library's formatted
// output and strtod, which round exactly too; a double of up to 20
// significant digits is read by the JavaScript engine's conversion, as
// exact and far faster (platform/decimal_text.hpp). The test of the number texts,
// run on both builds, shows the characters are the same.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/decimal_text.hpp"
#include "textio/number_text.hpp"

namespace tensor3d {
namespace {

const char* printFormat(NumberForm form) {
  switch (form) {
    case NumberForm::fixed: return "%.*f";
    case NumberForm::scientific: return "%.*e";
    case NumberForm::general: break;
  }
  return "%.*g";
}

char* print(char* first, char* last, double value, NumberForm form, int precision) {
  const auto room = static_cast<std::size_t>(last - first);
  // The output ends with a NUL that std::to_chars does not write.
  std::string text(room + 1, '\0');
  const int length = std::snprintf(text.data(), text.size(), printFormat(form), precision, value);
  assert(length >= 0 && static_cast<std::size_t>(length) <= room);
  std::memcpy(first, text.data(), static_cast<std::size_t>(length));
  return first + length;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool startsWithWord(std::string_view text, std::string_view word) {
  if (text.size() < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char c =
        text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    if (c != word[i]) return false;
  }
  return true;
}

// What std::from_chars would take of `text` (the sign excluded): its length,
// whether it is a word (infinity or NaN), whether a mantissa digit is not
// zero and how many digits the mantissa has from its first that is not;
// length 0 when nothing would be taken.
struct Extent {
  std::size_t length = 0;
  bool word = false;
  bool nonzero = false;
  std::size_t significant = 0;
};

// Counts a mantissa digit.
void take(Extent& extent, char digit) {
  extent.nonzero = extent.nonzero || digit != '0';
  if (extent.nonzero) ++extent.significant;
}

Extent numberExtent(std::string_view text) {
  Extent extent;
  if (startsWithWord(text, "infinity")) return {8, true, true};
  if (startsWithWord(text, "inf")) return {3, true, true};
  if (startsWithWord(text, "nan")) {
    extent = {3, true, true};
    if (text.size() > 3 && text[3] == '(') {
      const std::size_t close = text.find(')', 4);
      const bool plain = close != std::string_view::npos &&
                         text.substr(4, close - 4)
                                 .find_first_not_of(
                                     "0123456789abcdefghijklmnopqrstuvwxyz"
                                     "ABCDEFGHIJKLMNOPQRSTUVWXYZ_") == std::string_view::npos;
      if (plain) extent.length = close + 1;
    }
    return extent;
  }
  std::size_t i = 0;
  bool digits = false;
  for (; i < text.size() && isDigit(text[i]); ++i) {
    digits = true;
    take(extent, text[i]);
  }
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && isDigit(text[i]); ++i) {
      digits = true;
      take(extent, text[i]);
    }
  }
  if (!digits) return {};
  extent.length = i;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && isDigit(text[j])) {
      while (j < text.size() && isDigit(text[j])) ++j;
      extent.length = j;
    }
  }
  return extent;
}

// The most significant digits the JavaScript engine converts exactly by the
// language's definition (beyond them it may drop digits).
constexpr std::size_t mostExactDigits = 20;

template <typename Real>
Real cLibraryValue(std::string_view taken) {
  // The C library reads up to a NUL: a number of a table's length is copied
  // onto the stack, a longer one to the heap.
  std::array<char, 64> shortCopy;
  std::string longCopy;
  char* text = shortCopy.data();
  if (taken.size() < shortCopy.size()) {
    std::copy(taken.begin(), taken.end(), text);
    text[taken.size()] = '\0';
  } else {
    longCopy.assign(taken);
    text = longCopy.data();
  }
  if constexpr (sizeof(Real) == sizeof(float)) {
    return std::strtof(text, nullptr);
  } else {
    return std::strtod(text, nullptr);
  }
}

}  // namespace

template <typename Real>
std::from_chars_result readReal(const char* first, const char* last, Real& value) {
  const std::string_view text(first, static_cast<std::size_t>(last - first));
  const bool negative = text.starts_with('-');
  const Extent extent = numberExtent(text.substr(negative ? 1 : 0));
  if (extent.length == 0) return {first, std::errc::invalid_argument};
  const std::size_t length = extent.length + (negative ? 1 : 0);
  Real converted = 0;
  if constexpr (sizeof(Real) == sizeof(double)) {
    if (!extent.word && extent.significant <= mostExactDigits) {
      converted = platform::decimalTextValue(first, length);
    } else {
      converted = cLibraryValue<Real>(text.substr(0, length));
    }
  } else {
    converted = cLibraryValue<Real>(text.substr(0, length));
  }
  const char* const end = first + length;
  if (std::isnan(converted)) converted = std::copysign(converted, negative ? Real(-1) : Real(1));
  const bool overflow = std::isinf(converted) && !extent.word;
  const bool underflow = converted == 0 && extent.nonzero;
  if (overflow || underflow) return {end, std::errc::result_out_of_range};
  value = converted;
  return {end, std::errc{}};
}

template <typename Real>
char* writeReal(char* first, char* last, Real value, NumberForm form, int precision) {
  return print(first, last, value, form, precision);
}

template char* writeReal(char*, char*, float, NumberForm, int);
template char* writeReal(char*, char*, double, NumberForm, int);
template std::from_chars_result readReal(const char*, const char*, float&);
template std::from_chars_result readReal(const char*, const char*, double&);

}  // namespace tensor3d
