// The digits of every number field the report uses, against the standard
// library's formatting of the same float with the same precision, over
// millions of seeded random floats of every exponent.
#include "textio/rounded_decimal.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "platform/platform.hpp"

namespace tensor3d {
namespace {

// The decimals of the report's fixed-point fields (widths 18, 12, 12, 10, 10
// and 10) and the significant digits of the free-form real (7, and 8 in its
// exponent form) and of the exponent-form fields (8).
constexpr int fixedDecimals[] = {8, 7, 4, 6, 2};
constexpr int significantCounts[] = {7, 8};
constexpr int floatsPerKind = 1 << 20;

class RandomFloats {
 public:
  explicit RandomFloats(std::uint64_t seed) : engine_(seed) {}

  // Any non-negative finite float, denormals included: every exponent alike.
  float anyBits() {
    for (;;) {
      const auto bits = static_cast<std::uint32_t>(engine_()) & 0x7FFFFFFFu;
      if ((bits >> 23) != 0xFF) return std::bit_cast<float>(bits);
    }
  }

  // Few significant bits: values whose decimals end early, halfway cases of
  // the fields among them.
  float shortBinary() {
    const auto mantissa = static_cast<double>(engine_() % 4096);
    const int exponent = static_cast<int>(engine_() % 80) - 50;
    return static_cast<float>(std::ldexp(mantissa, exponent));
  }

  // The float nearest to a point halfway between two values a field shows, or
  // one of its neighbours.
  float nearHalfway() {
    const double digits = static_cast<double>(engine_() % 100000000) + 0.5;
    const int exponent = static_cast<int>(engine_() % 60) - 45;
    const auto nearest = static_cast<float>(digits * std::pow(10.0, exponent));
    switch (engine_() % 3) {
      case 0: return std::nextafter(nearest, 0.0f);
      case 1: return std::nextafter(nearest, INFINITY);
      default: return nearest;
    }
  }

 private:
  std::mt19937_64 engine_;
};

std::string precise(float magnitude, std::chars_format format, int precision) {
  char text[128];
  const auto result = std::to_chars(text, text + sizeof text, magnitude, format, precision);
  return {text, result.ptr};
}

// Fails the test with the first float whose digits differ in any field kind.
void expectSameDigits(float magnitude) {
  for (const int decimals : fixedDecimals) {
    FieldText text;
    appendFixedDigits(text, magnitude, decimals);
    const std::string expected = precise(magnitude, std::chars_format::fixed, decimals);
    ASSERT_EQ(text.view(), expected) << std::hexfloat << magnitude << " with " << decimals;
  }
  for (const int count : significantCounts) {
    const std::string scientific = precise(magnitude, std::chars_format::scientific, count - 1);
    const std::size_t e = scientific.find('e');
    std::string digits = scientific.substr(0, e);
    if (digits.size() > 1) digits.erase(1, 1);  // the point
    int exponent = 0;
    std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+' ? 1 : 0),
                    scientific.data() + scientific.size(), exponent);
    const Significand rounded = roundToSignificant(magnitude, count);
    ASSERT_EQ(rounded.digits.view(), digits) << std::hexfloat << magnitude << " to " << count;
    ASSERT_EQ(rounded.exponent, exponent) << std::hexfloat << magnitude << " to " << count;
  }
}

class RoundedDecimal : public ::testing::Test {
 protected:
  // The mode the program computes in, under which its fields are written.
  static void SetUpTestSuite() { platform::setFloatingPointMode(); }
  RandomFloats floats_{20250603};
};

TEST_F(RoundedDecimal, FloatsOfEveryExponentRoundAsThePrecisePathRoundsThem) {
  for (int i = 0; i < floatsPerKind; ++i) {
    expectSameDigits(floats_.anyBits());
    if (HasFatalFailure()) return;
  }
}

TEST_F(RoundedDecimal, ShortBinaryFractionsAndTheirTiesRoundToTheEvenDigit) {
  for (int i = 0; i < floatsPerKind; ++i) {
    expectSameDigits(floats_.shortBinary());
    if (HasFatalFailure()) return;
  }
}

TEST_F(RoundedDecimal, FloatsNextToHalfwayPointsRoundToTheNearerSide) {
  for (int i = 0; i < floatsPerKind; ++i) {
    expectSameDigits(floats_.nearHalfway());
    if (HasFatalFailure()) return;
  }
}

TEST_F(RoundedDecimal, EdgesOfTheExactArithmetic) {
  const float edges[] = {0.0f, -0.0f, std::numeric_limits<float>::denorm_min(),
                         std::numeric_limits<float>::min(), std::numeric_limits<float>::max(),
                         8388607.5f, 8388608.0f, 9.2233715e18f, 9.2233720e18f, 0.00390625f,
                         0.0390625f, 9999999.5f, 99999995.0f, 0.099999994f, 1.0e-15f, 1.0e-16f,
                         // The one float of the cheap path whose scaled value
                         // (times 10^17, for 8 digits) rounds to a double
                         // exactly halfway between two integers, 74571121.5,
                         // while the exact product lies above it.
                         0x1.99f586p-31f};
  for (const float edge : edges) {
    expectSameDigits(std::fabs(edge));
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace tensor3d
