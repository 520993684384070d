#include "textio/general_double.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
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

// Adding and taking away a power of two whose last place is the units' rounds
// to an integer, ties to even, as the arithmetic rounds: cheaper than a call
// to std::nearbyint. 2^52 serves a double from 0 to below 2^52, and 1.5 *
// 2^52 one of either sign below 2^51 in magnitude.
constexpr double integralDoubles = 4503599627370496.0;  // 2^52: from it on, integers
double roundedMagnitude(double value) { return (value + integralDoubles) - integralDoubles; }
constexpr double signedShift = 6755399441055744.0;  // 1.5 * 2^52
double roundedSmall(double value) { return (value + signedShift) - signedShift; }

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
    double rounded = roundedMagnitude(high);
    if (std::fabs(high - rounded) == 0.5 && low != 0.0) rounded = high + (low > 0.0 ? 0.5 : -0.5);
    return static_cast<std::int64_t>(rounded);
  }
  // `high` is an integer; the fraction is all `low`'s, a tie made even in
  // the sum.
  const double lowRounded = roundedSmall(low);
  auto rounded = static_cast<std::int64_t>(high) + static_cast<std::int64_t>(lowRounded);
  if (std::fabs(low - lowRounded) == 0.5 && rounded % 2 != 0) rounded += low > lowRounded ? 1 : -1;
  return rounded;
}

// The exponent of a normal double's leading bit.
int binaryExponent(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return static_cast<int>((bits >> 52) & 0x7FF) - 1023;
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
  int exponent = decimalExponentOfPowerOfTwo(binaryExponent(magnitude));
  const auto limit = static_cast<std::int64_t>(powersOfTen[static_cast<std::size_t>(precision)]);
  for (int attempt = 0; attempt < 2; ++attempt, ++exponent) {
    const int power = precision - 1 - exponent;
    if (power < 0 || power > largestExactPowerOfTen) return std::nullopt;
    const std::int64_t digits = roundScaled(magnitude, power);
    if (digits < limit) return Significand{digits, exponent};
  }
  return std::nullopt;
}

// Writes the decimal digits of `value` (below 10^18) at `out`: those of its
// two halves of nine digits, each an integer of 32 bits, which converts for
// less work; the lower half with a leading 1 that keeps its zeros, written
// over the upper half's last place and that place put back.
char* writeDigits(char* out, std::int64_t value) {
  constexpr std::uint32_t half = 1000000000;
  char* const last = out + 20;
  if (value < half) return writeInteger(out, last, static_cast<std::uint32_t>(value));
  char* const middle = writeInteger(out, last, static_cast<std::uint32_t>(value / half));
  const char kept = middle[-1];
  char* const end = writeInteger(middle - 1, last, static_cast<std::uint32_t>(value % half) + half);
  middle[-1] = kept;
  return end;
}

// The end of the digits that follow the point at `point`, up to `end`,
// without their trailing zeros, and without the point when none is left.
char* withoutTrailingZeros(char* point, char* end) {
  while (end - point > 1 && end[-1] == '0') --end;
  return end - point == 1 ? point : end;
}

// Lays the digits out as the general form does: fixed notation when the
// exponent is from -4 to below the precision, else scientific with at least
// two exponent digits; no trailing zero after the point, no point alone.
// The digits are written where they end up, a place on from the first, and
// the digits before the point moved back to make room for it.
char* layOut(char* out, const Significand& value, int precision) {
  const int exponent = value.exponent;
  if (exponent < 0 && exponent >= -4) {
    *out++ = '0';
    *out = '.';
    char* const digits = std::fill_n(out + 1, -exponent - 1, '0');
    return withoutTrailingZeros(out, writeDigits(digits, value.digits));
  }
  const bool fixed = exponent >= 0 && exponent < precision;
  char* const end = writeDigits(out + 1, value.digits);
  const std::ptrdiff_t whole = fixed ? exponent + 1 : 1;
  std::copy(out + 1, out + 1 + whole, out);
  out[whole] = '.';
  char* const last = withoutTrailingZeros(out + whole, end);
  if (fixed) return last;
  const char exponentText[] = {'e', exponent < 0 ? '-' : '+', '0'};
  const int size = std::abs(exponent);
  char* const digits = std::copy(exponentText, exponentText + (size < 10 ? 3 : 2), last);
  return writeInteger(digits, digits + 4, size);
}

}  // namespace

char* writeGeneral(char* first, char* last, double value, int precision) {
  const std::optional<Significand> rounded = significand(std::fabs(value), precision);
  if (!rounded) return writeReal(first, last, value, NumberForm::general, precision);
  if (std::signbit(value)) *first++ = '-';
  return layOut(first, *rounded, precision);
}

}  // namespace tensor3d
