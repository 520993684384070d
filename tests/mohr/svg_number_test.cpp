#include "mohr/svg_number.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tensor3d::mohr {
namespace {

std::string coordinate(double value) {
  std::string out;
  appendCoordinate(out, value);
  return out;
}

std::string significant(double value, int digits) {
  std::string out;
  appendSignificant(out, value, digits);
  return out;
}

std::string withDecimals(double value, bool scientific, int decimals) {
  std::string out;
  appendWithDecimals(out, value, scientific, decimals);
  return out;
}

TEST(MohrCoordinate, AtMostTwoDecimalsWithoutTrailingZeros) {
  const struct {
    double value;
    const char* expected;
  } cases[] = {
      {0, "0"},           {100, "100"},      {12.5, "12.5"}, {-3.1, "-3.1"},
      {12.3456, "12.35"}, {899.999, "900"},  {0.004, "0"},   {-0.0, "0"},
      {-0.004, "0"},      {-0.006, "-0.01"}, {1e-300, "0"},  {605.1, "605.1"},
  };
  for (const auto& c : cases) EXPECT_EQ(coordinate(c.value), c.expected) << c.value;
}

TEST(MohrCoordinate, AppendsToWhatIsThere) {
  std::string out = "x=1.50 ";
  appendCoordinate(out, 2.5);
  EXPECT_EQ(out, "x=1.50 2.5");
}

TEST(MohrSignificant, ShortestFormOfTheRoundedValue) {
  const struct {
    double value;
    int digits;
    const char* expected;
  } cases[] = {
      {100, 6, "100"},
      {33.333333333, 6, "33.3333"},
      {-250000, 6, "-250000"},
      {1234567, 6, "1.23457e+06"},
      {0.000658262, 6, "0.000658262"},
      {4.17496e-11, 6, "4.17496e-11"},
      {3.9e115, 6, "3.9e+115"},
      {-0.0, 6, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(significant(c.value, c.digits), c.expected) << c.value;
}

TEST(MohrWithDecimals, FixedOrScientificWithZeroWrittenPlainly) {
  const struct {
    double value;
    bool scientific;
    int decimals;
    const char* expected;
  } cases[] = {
      {0.6, false, 1, "0.6"},       {-40, false, 0, "-40"},
      {0.0002, false, 4, "0.0002"}, {0, false, 4, "0"},
      {-0.0, false, 1, "0"},        {1.00000005e38, true, 8, "1.00000005e+38"},
      {-2e30, true, 0, "-2e+30"},   {0, true, 2, "0"},
      {1e-5, true, 0, "1e-05"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(withDecimals(c.value, c.scientific, c.decimals), c.expected) << c.value;
  }
}

}  // namespace
}  // namespace tensor3d::mohr
