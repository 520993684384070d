// The picture's labels and the report show the principal values and the
// extreme shear with the same digits: the same results go through the
// report's principal block and through the picture, over floats of every
// magnitude, the edges where a field turns to asterisks, and negatives that
// round to zero.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "mohr/svg_picture.hpp"
#include "report/principal_block.hpp"
#include "report/report_texts.hpp"
#include "tests/mohr/svg_scan.hpp"
#include "tests/support/memory_streams.hpp"

namespace tensor3d::mohr {
namespace {

struct Shown {
  std::array<std::string, 3> principal;
  std::string extreme;
};

std::string trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') + 1 - first));
}

std::string recordAfter(const std::string& report, std::string_view text) {
  const std::size_t at = report.find(text);
  if (at == std::string::npos) return {};
  const std::size_t start = report.find('\n', at) + 1;
  return report.substr(start, report.find('\r', start) - start);
}

Shown reported(const PrincipalResult& result, bool strain) {
  tensor3d::testing::MemorySink sink;
  RecordWriter writer(sink);
  PassAnalysis pass;
  pass.kind = strain ? strainOnly : stressOnly;
  pass.principal = result;
  pass.angles = principalAngles(result);
  pass.extremeShear = extremeShear(result);
  writePrincipalValues(writer, pass, "MPa       ");
  const std::string& report = sink.bytes();
  Shown shown;
  const std::string values =
      recordAfter(report, strain ? texts::strainValuesHeader : texts::stressValuesHeader);
  const std::size_t width = values.size() / 3;
  for (std::size_t i = 0; i < 3; ++i) shown.principal[i] = trimmed(values.substr(i * width, width));
  const std::string_view max = strain ? texts::extremeStrainMax : texts::extremeStressMax;
  const std::size_t at = report.find(max);
  std::istringstream rest(report.substr(at + max.size()));
  rest >> shown.extreme;
  return shown;
}

// The digits between " = " and the units.
std::string labelDigits(const std::string& label, bool strain) {
  const std::size_t start = label.find(" = ") + 3;
  const std::size_t end = strain ? label.size() : label.rfind(" MPa");
  return label.substr(start, end - start);
}

Shown pictured(const PrincipalResult& result, bool strain) {
  const Panel panel{strain ? TensorQuantity::Strain : TensorQuantity::Stress,
                    1,
                    "MPa       ",
                    {result.ordered[0], result.ordered[1], result.ordered[2]},
                    extremeShear(result),
                    {},
                    {}};
  const std::string svg = svgPicture(Picture{{panel}, {}});
  Shown shown;
  const std::vector<std::string> labels = testing::textsOfClass(svg, "principal-label");
  for (std::size_t i = 0; i < 3 && i < labels.size(); ++i) {
    shown.principal[i] = labelDigits(labels[i], strain);
  }
  const std::vector<std::string> extreme = testing::textsOfClass(svg, "extreme-label");
  if (!extreme.empty()) shown.extreme = labelDigits(extreme[0], strain);
  return shown;
}

PrincipalResult resultOf(std::array<float, 3> values) {
  std::ranges::sort(values, std::greater<>());
  PrincipalResult result;
  std::ranges::copy(values, result.ordered.begin());
  result.cosines = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  return result;
}

void expectSameDigits(std::array<float, 3> values) {
  const PrincipalResult result = resultOf(values);
  if (!std::isfinite(extremeShear(result))) return;  // no picture is drawn
  for (const bool strain : {false, true}) {
    const Shown report = reported(result, strain);
    const Shown picture = pictured(result, strain);
    ASSERT_EQ(picture.principal, report.principal)
        << (strain ? "strain " : "stress ") << result.ordered[0] << ' ' << result.ordered[1] << ' '
        << result.ordered[2];
    ASSERT_EQ(picture.extreme, report.extreme) << extremeShear(result);
  }
}

TEST(MohrReportDigits, EdgesOfTheFieldsAndNegativesThatRoundToZero) {
  const std::vector<float> edges = {
      9999999.0f,   1e7f,      -999999.94f, -1e6f,  9999.999f, 10000.0f, -999.9999f,
      -1000.0f,     -0.00004f, -0.00005f,   -4e-8f, -5e-8f,    -0.0f,    0.0f,
      0.099999994f, 0.1f,      9999999.0f,  1e-45f, 3.0e38f,   -3.0e38f, 1.17549435e-38f};
  for (const float a : edges) {
    for (const float step : {-1.0f, 0.0f, 1.0f}) {
      const float near = std::nextafter(a, step < 0 ? -INFINITY : step > 0 ? INFINITY : a);
      expectSameDigits({near, a, -near});
    }
  }
}

TEST(MohrReportDigits, FloatsOfEveryMagnitude) {
  std::mt19937 random(20261212);
  std::uniform_int_distribution<std::uint32_t> bits;
  std::uniform_int_distribution<int> exponent(-12, 10);
  for (int trial = 0; trial < 800; ++trial) {
    std::array<float, 3> values{};
    for (float& value : values) {
      if (trial % 2 == 0) {
        do {
          value = std::bit_cast<float>(bits(random));
        } while (!std::isfinite(value));
      } else {
        value = static_cast<float>(bits(random) % 2000000) * 1e-6f *
                std::pow(10.0f, static_cast<float>(exponent(random))) *
                (bits(random) % 2 == 0 ? 1.0f : -1.0f);
      }
    }
    expectSameDigits(values);
  }
}

}  // namespace
}  // namespace tensor3d::mohr
