// The general form's cheap path against writeReal over millions of seeded
// random doubles: of every exponent, the kinds a table's results take, short
// binary fractions (whose decimals end early, ties among them) and doubles
// next to points halfway between two values of the precision.
#include "textio/general_double.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "platform/platform.hpp"
#include "textio/number_text.hpp"

namespace tensor3d {
namespace {

constexpr int doublesPerKind = 1 << 19;

class RandomDoubles {
 public:
  explicit RandomDoubles(std::uint64_t seed) : engine_(seed) {}

  // Any finite double, denormals and both signs included.
  double anyBits() {
    for (;;) {
      const std::uint64_t bits = engine_();
      if (((bits >> 52) & 0x7FF) != 0x7FF) return std::bit_cast<double>(bits);
    }
  }

  // A table's results: a random significand times a power of ten from 10^-8
  // to 10^18.
  double tableValue() {
    const double unit = std::uniform_real_distribution<double>(-10.0, 10.0)(engine_);
    return unit * std::pow(10.0, static_cast<int>(engine_() % 27) - 8);
  }

  double shortBinary() {
    const auto mantissa = static_cast<double>(engine_() % (std::uint64_t{1} << 40));
    return std::ldexp(mantissa, static_cast<int>(engine_() % 120) - 100);
  }

  // The double nearest to d1...dp5 times a power of ten (p from 1 to 17), or
  // one of its neighbours.
  double nearHalfway() {
    const int precision = static_cast<int>(engine_() % 17) + 1;
    const auto digits =
        static_cast<double>(engine_() % static_cast<std::uint64_t>(std::pow(10.0, precision))) +
        0.5;
    const double nearest = digits * std::pow(10.0, static_cast<int>(engine_() % 30) - 25);
    switch (engine_() % 3) {
      case 0: return std::nextafter(nearest, 0.0);
      case 1: return std::nextafter(nearest, INFINITY);
      default: return nearest;
    }
  }

  int precision() { return static_cast<int>(engine_() % 17) + 1; }

 private:
  std::mt19937_64 engine_;
};

// Fails the test with the first double whose text differs.
void expectSameText(double value, int precision) {
  char cheap[64];
  char precise[64];
  const char* const cheapEnd = writeGeneral(cheap, cheap + sizeof cheap, value, precision);
  const char* const preciseEnd =
      writeReal(precise, precise + sizeof precise, value, NumberForm::general, precision);
  ASSERT_EQ(std::string_view(cheap, static_cast<std::size_t>(cheapEnd - cheap)),
            std::string_view(precise, static_cast<std::size_t>(preciseEnd - precise)))
      << std::hexfloat << value << " to " << precision;
}

class GeneralDouble : public ::testing::Test {
 protected:
  // The mode the batch program computes in.
  void SetUp() override { platform::setDenormalsKeptMode(); }
  RandomDoubles doubles_{20261214};

  template <typename Draw>
  void expectEveryPrecision(Draw draw) {
    for (int i = 0; i < doublesPerKind; ++i) {
      const double value = draw();
      expectSameText(value, 17);
      expectSameText(value, doubles_.precision());
      if (HasFatalFailure()) return;
    }
  }
};

TEST_F(GeneralDouble, DoublesOfEveryExponentAreWrittenAsThePrecisePathWritesThem) {
  expectEveryPrecision([this] { return doubles_.anyBits(); });
}

TEST_F(GeneralDouble, ValuesOfATableAreWrittenAsThePrecisePathWritesThem) {
  expectEveryPrecision([this] { return doubles_.tableValue(); });
}

TEST_F(GeneralDouble, ShortBinaryFractionsAndTheirTiesRoundToTheEvenDigit) {
  expectEveryPrecision([this] { return doubles_.shortBinary(); });
}

TEST_F(GeneralDouble, DoublesNextToHalfwayPointsRoundToTheNearerSide) {
  expectEveryPrecision([this] { return doubles_.nearHalfway(); });
}

TEST_F(GeneralDouble, EdgesOfTheExactArithmetic) {
  const double edges[] = {0.0,
                          -0.0,
                          std::numeric_limits<double>::denorm_min(),
                          std::numeric_limits<double>::min(),
                          std::numeric_limits<double>::max(),
                          1e-5,
                          1e-6,
                          9.9999999999999995e-7,
                          1e16,
                          1e17,
                          99999999999999999.0,
                          4503599627370495.5,
                          4503599627370496.0,
                          9007199254740993.0,
                          0.1,
                          0.5,
                          1.5,
                          2.5,
                          250.0,
                          0.0001,
                          0.00001,
                          123456789012345680.0};
  for (const double edge : edges) {
    for (int precision = 1; precision <= 17; ++precision) {
      expectSameText(edge, precision);
      expectSameText(-edge, precision);
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace tensor3d
