#include "textio/rounded_decimal.hpp"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "textio/powers_of_ten.hpp"

namespace tensor3d {
namespace {

// Where the digits cannot be had exactly the cheap way, the standard library
// formats the float with the precision asked for: exact, but by way of a long
// multiple-precision computation.

// Up to this every integer and every half-integer is a double, so a double
// below it rounds to the integers without ambiguity.
constexpr double halvesExact = 4503599627370496.0;  // 2^52
// From this on every float is an integer.
constexpr float integralFloats = 8388608.0f;  // 2^23
// Below this a float converts to a 64-bit integer.
constexpr float int64Floats = 9223372036854775808.0f;  // 2^63

std::uint32_t floatBits(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Zero, or a normal finite float. A denormal is left to the standard library:
// the processor's mode reads it as zero in arithmetic.
bool exactInArithmetic(float magnitude) {
  const auto bits = floatBits(magnitude);
  const std::uint32_t exponentBits = bits >> 23;
  return bits == 0 || (exponentBits != 0 && exponentBits != 0xFF);
}

// magnitude * 10^power rounded to an integer, ties to even, when double
// arithmetic gets it exactly. The product is split without error into
// high + low: the power of ten is cut into two halves of at most 26
// significant bits, each of whose products with the float's 24 bits is exact,
// and their sum is rounded with its exact error.
std::optional<std::int64_t> roundScaled(float magnitude, int power) {
  if (power < 0 || power > largestExactPowerOfTen) return std::nullopt;
  const double value = magnitude;
  const double scale = powersOfTen[static_cast<std::size_t>(power)];
  const double cut = 134217729.0 * scale;  // 2^27 + 1
  const double scaleHigh = cut - (cut - scale);
  const double scaleLow = scale - scaleHigh;
  const double a = value * scaleHigh;
  const double b = value * scaleLow;
  const double high = a + b;
  const double low = b - (high - a);
  if (!(high < halvesExact)) return std::nullopt;
  double rounded = std::nearbyint(high);
  // A tie in `high` alone is decided by the error it leaves out.
  if (std::fabs(high - rounded) == 0.5 && low != 0.0) rounded = high + (low > 0.0 ? 0.5 : -0.5);
  return static_cast<std::int64_t>(rounded);
}

// An integral magnitude divided by 10^power, ties to even.
std::optional<std::int64_t> roundIntegralDown(float magnitude, int power) {
  if (magnitude < integralFloats || !(magnitude < int64Floats) || power > 18) {
    return std::nullopt;
  }
  const auto divisor = static_cast<std::int64_t>(powersOfTen[static_cast<std::size_t>(power)]);
  const auto whole = static_cast<std::int64_t>(magnitude);
  const std::int64_t quotient = whole / divisor;
  const std::int64_t twiceRemainder = 2 * (whole % divisor);
  const bool up = twiceRemainder > divisor || (twiceRemainder == divisor && quotient % 2 != 0);
  return quotient + (up ? 1 : 0);
}

// floor(log10(2^binaryExponent)) for the exponents of floats.
int decimalExponentOfPowerOfTwo(int binaryExponent) { return (binaryExponent * 78913) >> 18; }

std::optional<std::int64_t> roundToPower(float magnitude, int power) {
  return power >= 0 ? roundScaled(magnitude, power) : roundIntegralDown(magnitude, -power);
}

// Fills `result`, so that every way out of roundToSignificant returns its
// one object, with no copy of the digits.
void preciseSignificand(float magnitude, int count, Significand& result) {
  FieldText scientific;
  scientific.appendReal(magnitude, NumberForm::scientific, count - 1);
  const std::string_view text = scientific.view();  // d.ddde+xx, or de+xx for one digit
  const std::size_t e = text.find('e');
  result.digits.push(text[0]);
  if (e > 1) result.digits.append(text.substr(2, e - 2));
  std::from_chars(text.data() + e + 2, text.data() + text.size(), result.exponent);
  if (text[e + 1] == '-') result.exponent = -result.exponent;
}

// Counts whose integers stay below 2^52.
constexpr int mostFastDigits = 15;

}  // namespace

Significand roundToSignificant(float magnitude, int count) {
  Significand result;
  if (!exactInArithmetic(magnitude) || count > mostFastDigits) {
    preciseSignificand(magnitude, count, result);
    return result;
  }
  if (magnitude == 0.0f) {
    result.digits.appendRepeated(static_cast<std::size_t>(count), '0');
    return result;
  }
  const int binaryExponent = static_cast<int>(floatBits(magnitude) >> 23) - 127;
  // The magnitude lies in [10^e, 2 * 10^(e + 1)): its first digit is at
  // e or at e + 1.
  int exponent = decimalExponentOfPowerOfTwo(binaryExponent);
  const auto limit = static_cast<std::int64_t>(powersOfTen[static_cast<std::size_t>(count)]);
  std::optional<std::int64_t> digits = roundToPower(magnitude, count - 1 - exponent);
  if (digits && *digits >= limit) {
    ++exponent;
    digits = roundToPower(magnitude, count - 1 - exponent);
  }
  if (!digits) {
    preciseSignificand(magnitude, count, result);
    return result;
  }
  result.digits.appendInteger(*digits);
  result.exponent = exponent;
  return result;
}

void appendFixedDigits(FieldText& text, float magnitude, int decimals) {
  std::optional<std::int64_t> digits;
  if (exactInArithmetic(magnitude)) {
    digits = magnitude >= integralFloats ? roundIntegralDown(magnitude, 0)
                                         : roundScaled(magnitude, decimals);
  }
  if (!digits) {
    text.appendReal(magnitude, NumberForm::fixed, decimals);
    return;
  }
  if (magnitude >= integralFloats) {
    text.appendInteger(*digits);
    if (decimals > 0) text.push('.');
    text.appendRepeated(static_cast<std::size_t>(decimals), '0');
    return;
  }
  FieldText scaled;
  scaled.appendInteger(*digits);
  const std::string_view all = scaled.view();
  const auto after = static_cast<std::size_t>(decimals);
  if (all.size() <= after) {
    text.push('0');
    if (decimals > 0) text.push('.');
    text.appendRepeated(after - all.size(), '0');
    text.append(all);
    return;
  }
  text.append(all.substr(0, all.size() - after));
  if (decimals > 0) text.push('.');
  text.append(all.substr(all.size() - after));
}

}  // namespace tensor3d
