// The number texts on every build, without a test framework so that it runs
// under node too: the report's digit rounding against writeReal over seeded
// random floats, reading back what was written, and texts at the edges of the
// float range. Prints how many checks passed and failed, and a digest of every
// text written and every value read, which the native build and the
// WebAssembly build must print alike. With --show it prints every text too.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/platform.hpp"
#include "textio/general_double.hpp"
#include "textio/number_text.hpp"
#include "textio/rounded_decimal.hpp"

namespace tensor3d {
namespace {

template <typename To, typename From>
To bitsAs(From value) {
  static_assert(sizeof(To) == sizeof(From));
  To result;
  std::memcpy(&result, &value, sizeof result);
  return result;
}

class Checks {
 public:
  // Shown, every text and value goes to standard output as well, one a line:
  // the lines of two builds whose digests differ tell where.
  explicit Checks(bool shown) : shown_(shown) {}

  void expect(bool condition, const std::string& what) {
    if (condition) {
      ++passed_;
      return;
    }
    if (failed_++ < 20) std::printf("failed: %s\n", what.c_str());
  }
  // FNV-1a over everything the conversions gave.
  void digest(std::string_view bytes) {
    if (shown_) std::printf("%.*s\n", static_cast<int>(bytes.size()), bytes.data());
    for (const char c : bytes) {
      digest_ = (digest_ ^ static_cast<unsigned char>(c)) * 0x100000001B3u;
    }
  }
  int report() const {
    std::printf("%ld passed, %ld failed\ndigest %016llx\n", passed_, failed_,
                static_cast<unsigned long long>(digest_));
    return failed_ == 0 ? 0 : 1;
  }

 private:
  bool shown_;
  long passed_ = 0;
  long failed_ = 0;
  std::uint64_t digest_ = 0xCBF29CE484222325u;
};

template <typename Real>
std::string written(Real value, NumberForm form, int precision) {
  char text[512];
  return {text, writeReal(text, text + sizeof text, value, form, precision)};
}

// Every finite float alike, of either sign, but for the denormals: the
// native program's processor mode reads them as zero even in a conversion,
// and the WebAssembly build's analysis never gives one.
float anyFloat(std::mt19937_64& engine) {
  for (;;) {
    const auto bits = static_cast<std::uint32_t>(engine());
    const std::uint32_t exponent = (bits >> 23) & 0xFFu;
    const bool denormal = exponent == 0 && (bits & 0x7FFFFFu) != 0;
    if (exponent != 0xFFu && !denormal) return bitsAs<float>(bits);
  }
}

// The report's rounding agrees with the conversion it stands in for, and a
// float's nine significant digits read back as the same float.
void checkFloats(Checks& checks, std::mt19937_64& engine, int count) {
  for (int i = 0; i < count; ++i) {
    const float value = anyFloat(engine);
    const float magnitude = std::fabs(value);
    const int decimals = static_cast<int>(engine() % 10);
    FieldText fixed;
    appendFixedDigits(fixed, magnitude, decimals);
    const std::string expected = written(magnitude, NumberForm::fixed, decimals);
    checks.expect(fixed.view() == expected, "fixed " + expected);
    const int digits = 1 + static_cast<int>(engine() % 9);
    const Significand rounded = roundToSignificant(magnitude, digits);
    const std::string scientific = written(magnitude, NumberForm::scientific, digits - 1);
    std::string mantissa = scientific.substr(0, scientific.find('e'));
    if (mantissa.size() > 1) mantissa.erase(1, 1);
    checks.expect(rounded.digits.view() == mantissa, "significant " + scientific);
    const std::string exact = written(value, NumberForm::scientific, 8);
    float back = 0.0f;
    const auto result = readReal(exact.data(), exact.data() + exact.size(), back);
    checks.expect(
        result.ec == std::errc{} && bitsAs<std::uint32_t>(back) == bitsAs<std::uint32_t>(value),
        "read back " + exact);
    checks.digest(expected);
    checks.digest(scientific);
    checks.digest(exact);
    checks.digest(written(value, NumberForm::general, digits));
  }
}

// The picture's and the tables' numbers: doubles in every form, and
// seventeen digits read back.
void checkDoubles(Checks& checks, std::mt19937_64& engine, int count) {
  for (int i = 0; i < count; ++i) {
    const std::uint64_t bits = engine();
    const std::uint64_t exponent = (bits >> 52) & 0x7FFu;
    // Told by the bits: in the native processor mode a denormal equals zero.
    if (exponent == 0x7FFu || (exponent == 0 && (bits << 12) != 0)) continue;
    double value = bitsAs<double>(bits);
    if (i % 2 == 0) value = std::ldexp(static_cast<double>(engine() % 100000), -6);
    const int precision = static_cast<int>(engine() % 7);
    checks.digest(written(value, NumberForm::fixed, precision));
    checks.digest(written(value, NumberForm::general, precision));
    const std::string exact = written(value, NumberForm::scientific, 16);
    double back = 0.0;
    const auto result = readReal(exact.data(), exact.data() + exact.size(), back);
    checks.expect(result.ec == std::errc{} && back == value, "read back " + exact);
    checks.digest(exact);
    // The tables' numbers: the general form's cheap path, at every precision.
    const int digits = 1 + static_cast<int>(engine() % 17);
    char text[64];
    const std::string general(text, writeGeneral(text, text + sizeof text, value, digits));
    checks.expect(general == written(value, NumberForm::general, digits), "general " + general);
    checks.digest(general);
  }
}

struct ReadCase {
  std::string_view text;
  std::errc error;
  std::size_t taken;
  std::uint32_t bits;  // of the float read; unchecked when out of range
};

// Where the conversions of different libraries part most easily.
constexpr ReadCase readCases[] = {
    {"1e-46", std::errc::result_out_of_range, 5, 0},
    {"7e-46", std::errc::result_out_of_range, 5, 0},
    {"7.1e-46", std::errc{}, 7, 0x00000001u},
    {"1e-40", std::errc{}, 5, 0x000116C2u},
    {"-1.1754942e-38", std::errc{}, 14, 0x807FFFFFu},
    {"1.17549435e-38", std::errc{}, 14, 0x00800000u},
    {"3.4028235e38", std::errc{}, 12, 0x7F7FFFFFu},
    {"3.4028236e38", std::errc::result_out_of_range, 12, 0},
    {"-1e39", std::errc::result_out_of_range, 5, 0},
    {"0e-999", std::errc{}, 6, 0x00000000u},
    {"-0", std::errc{}, 2, 0x80000000u},
    {"00000000000000000000000000001e-60", std::errc::result_out_of_range, 33, 0},
    {"123456789012345678901234567890e-70", std::errc{}, 34, 0x0000226Au},
    {"inf", std::errc{}, 3, 0x7F800000u},
    {"-Infinity", std::errc{}, 9, 0xFF800000u},
    {"infin", std::errc{}, 3, 0x7F800000u},
    {"nan", std::errc{}, 3, 0x7FC00000u},
    {"-NaN", std::errc{}, 4, 0xFFC00000u},
    {"nan(12ab)", std::errc{}, 9, 0x7FC00000u},
    {"0x10", std::errc{}, 1, 0x00000000u},
    {"1e", std::errc{}, 1, 0x3F800000u},
    {"1e+", std::errc{}, 1, 0x3F800000u},
    {"1.5e3x", std::errc{}, 5, 0x44BB8000u},
    {".5", std::errc{}, 2, 0x3F000000u},
    {"5.", std::errc{}, 2, 0x40A00000u},
    {".", std::errc::invalid_argument, 0, 0},
    {"-", std::errc::invalid_argument, 0, 0},
    {"+1", std::errc::invalid_argument, 0, 0},
    {" 1", std::errc::invalid_argument, 0, 0},
    {"e5", std::errc::invalid_argument, 0, 0},
};

void checkReadCases(Checks& checks) {
  for (const ReadCase& c : readCases) {
    float value = 42.0f;
    const auto result = readReal(c.text.data(), c.text.data() + c.text.size(), value);
    const bool read = result.ec == std::errc{};
    const bool same = result.ec == c.error &&
                      static_cast<std::size_t>(result.ptr - c.text.data()) == c.taken &&
                      (!read || bitsAs<std::uint32_t>(value) == c.bits) && (read || value == 42.0f);
    checks.expect(same, "read " + std::string(c.text));
  }
}

// Texts of number shape and not, as a data file may hold them.
void digestReads(Checks& checks, std::mt19937_64& engine, int count) {
  constexpr std::string_view alphabet = "0123456789.eE-+0000011111999nN";
  for (int i = 0; i < count; ++i) {
    std::string text;
    const auto length = 1 + engine() % 14;
    for (std::size_t k = 0; k < length; ++k) text += alphabet[engine() % alphabet.size()];
    if (i % 3 == 0) text += "e-" + std::to_string(30 + engine() % 20);
    float value = 0.0f;
    const auto result = readReal(text.data(), text.data() + text.size(), value);
    // The error codes' numbers differ between systems; their meanings do not.
    const char* const error = result.ec == std::errc{}                      ? "read"
                              : result.ec == std::errc::result_out_of_range ? "out of range"
                                                                            : "invalid";
    char line[64];
    std::snprintf(line, sizeof line, "%s %d %08x", error,
                  static_cast<int>(result.ptr - text.data()), bitsAs<std::uint32_t>(value));
    checks.digest(line);
  }
}

void checkSpecialValues(Checks& checks) {
  const float values[] = {INFINITY, -INFINITY, NAN, -NAN, 0.0f, -0.0f};
  for (const float value : values) {
    for (const NumberForm form : {NumberForm::fixed, NumberForm::scientific, NumberForm::general}) {
      checks.digest(written(value, form, 3));
      checks.digest(written(static_cast<double>(value), form, 3));
    }
  }
  checks.expect(written(-NAN, NumberForm::fixed, 2) == "-nan", "negative NaN");
  checks.expect(written(-0.0f, NumberForm::fixed, 2) == "-0.00", "negative zero");
}

}  // namespace
}  // namespace tensor3d

int main(int argc, char** argv) {
  using namespace tensor3d;
  platform::setFloatingPointMode();
  Checks checks(argc > 1 && std::string_view(argv[1]) == "--show");
  std::mt19937_64 engine(20251212);
  checkFloats(checks, engine, 200000);
  checkDoubles(checks, engine, 100000);
  checkReadCases(checks);
  digestReads(checks, engine, 100000);
  checkSpecialValues(checks);
  return checks.report();
}
