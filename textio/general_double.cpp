#include "textio/general_double.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "textio/number_text.hpp"
#include "textio/powers_of_ten.hpp"

namespace tensor3d {
namespace {

// The digits are those of an integer, the magnitude times a power of ten
// rounded once, ties to the even digit: that product is formed exactly as the
// sum of two doubles. The standard library's formatting with a precision,
// exact by way of a multiple-precision computation, remains for what lies
// outside that (values below about 10^-6 or from 10^precision on, zero, not
// finite, denormal).

// A double split without error into two halves of at most 26 significant
// bits, whose products are exact.
struct Halves {
  double high;
  double low;
};

Halves halves(double value) {
  const double cut = 134217729.0 * value;  // 2^27 + 1
  const double high = cut - (cut - value);
  return {high, value - high};
}

// From 2^52 on every double is an integer.
constexpr double integralDoubles = 4503599627370496.0;  // 2^52

// magnitude * 10^power rounded to an integer, ties to even; `power` is 0 to
// 22 and the product below 2^63.
std::int64_t roundScaled(double magnitude, int power) {
  const double scale = powersOfTen[static_cast<std::size_t>(power)];
  // The exact product high + low.
  const double high = magnitude * scale;
  const Halves a = halves(magnitude);
  const Halves b = halves(scale);
  const double low = ((a.high * b.high - high) + a.high * b.low + a.low * b.high) + a.low * b.low;
  if (high < integralDoubles) {
    // |low| is at most half a unit of `high`'s last place: only a tie in
    // `high` alone is decided by it.
    double rounded = std::nearbyint(high);
    if (std::fabs(high - rounded) == 0.5 && low != 0.0) rounded = high + (low > 0.0 ? 0.5 : -0.5);
    return static_cast<std::int64_t>(rounded);
  }
  // `high` is an integer; the fraction is all `low`'s.
  const double whole = std::floor(low);
  const double fraction = low - whole;
  auto rounded = static_cast<std::int64_t>(high) + static_cast<std::int64_t>(whole);
  if (fraction > 0.5 || (fraction == 0.5 && rounded % 2 != 0)) ++rounded;
  return rounded;
}

// floor(log10(2^binaryExponent)).
int decimalExponentOfPowerOfTwo(int binaryExponent) { return (binaryExponent * 78913) >> 18; }

struct Significand {
  std::int64_t digits = 0;
  int exponent = 0;
};

// `magnitude` rounded to `precision` significant digits, d1...dp times
// 10^(exponent - precision + 1), when the exact product allows.
std::optional<Significand> significand(double magnitude, int precision) {
  if (!std::isnormal(magnitude)) return std::nullopt;
  // The magnitude lies in [10^e, 2 * 10^(e + 1)): its first digit is at e or
  // at e + 1, or the rounding carries it there.
  int exponent = decimalExponentOfPowerOfTwo(std::ilogb(magnitude));
  const auto limit = static_cast<std::int64_t>(powersOfTen[static_cast<std::size_t>(precision)]);
  for (int attempt = 0; attempt < 2; ++attempt, ++exponent) {
    const int power = precision - 1 - exponent;
    if (power < 0 || power > largestExactPowerOfTen) return std::nullopt;
    const std::int64_t digits = roundScaled(magnitude, power);
    if (digits < limit) return Significand{digits, exponent};
  }
  return std::nullopt;
}

std::string_view withoutTrailingZeros(std::string_view digits) {
  const std::size_t last = digits.find_last_not_of('0');
  return digits.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

char* copy(std::string_view text, char* out) { return std::copy(text.begin(), text.end(), out); }

// Lays the digits out as the general form does: fixed notation when the
// exponent is from -4 to below the precision, else scientific with at least
// two exponent digits; no trailing zero after the point, no point alone.
char* layOut(char* out, const Significand& value, int precision) {
  std::array<char, 20> text{};
  const char* const end = writeInteger(text.data(), text.data() + text.size(), value.digits);
  const std::string_view digits(text.data(), static_cast<std::size_t>(end - text.data()));
  const int exponent = value.exponent;
  if (exponent >= -4 && exponent < precision) {
    if (exponent < 0) {
      out = copy("0.", out);
      out = std::fill_n(out, -exponent - 1, '0');
      return copy(withoutTrailingZeros(digits), out);
    }
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    out = copy(digits.substr(0, whole), out);
    const std::string_view decimals = withoutTrailingZeros(digits.substr(whole));
    if (decimals.empty()) return out;
    *out++ = '.';
    return copy(decimals, out);
  }
  *out++ = digits[0];
  const std::string_view decimals = withoutTrailingZeros(digits.substr(1));
  if (!decimals.empty()) {
    *out++ = '.';
    out = copy(decimals, out);
  }
  *out++ = 'e';
  *out++ = exponent < 0 ? '-' : '+';
  const int size = std::abs(exponent);
  if (size < 10) *out++ = '0';
  return writeInteger(out, out + 4, size);
}

}  // namespace

char* writeGeneral(char* first, char* last, double value, int precision) {
  const std::optional<Significand> rounded = significand(std::fabs(value), precision);
  if (!rounded) return writeReal(first, last, value, NumberForm::general, precision);
  if (std::signbit(value)) *first++ = '-';
  return layOut(first, *rounded, precision);
}

}  // namespace tensor3d
