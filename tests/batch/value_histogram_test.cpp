// The von Mises histogram of a table: counted one by one or in blocks joined
// in any grouping, the same bins; each value in the bin its width gives; the
// width the smallest power of two that holds the largest value.
#include "batch/value_histogram.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "tests/support/random_matrices.hpp"

namespace tensor3d::batch {
namespace {

// Values over many magnitudes, with exact zeros and powers of two among them.
std::vector<double> someValues(unsigned seed, std::size_t count) {
  testing::RandomMatrices random(seed);
  std::vector<double> values;
  for (std::size_t i = 0; i < count; ++i) {
    const double exponent = random.between(-6.0, 9.0);
    double value = std::pow(10.0, exponent);
    if (i % 17 == 0) value = 0;
    if (i % 23 == 0) value = std::ldexp(1.0, static_cast<int>(exponent * 3));
    values.push_back(value);
  }
  return values;
}

ValueHistogram countedOneByOne(const std::vector<double>& values, std::size_t from,
                               std::size_t to) {
  ValueHistogram histogram;
  for (std::size_t i = from; i < to; ++i) histogram.add(values[i]);
  return histogram;
}

TEST(ValueHistogram, BlocksJoinedGiveTheBinsOfOneByOne) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    const std::vector<double> values = someValues(seed, 400 + seed);
    const ValueHistogram whole = countedOneByOne(values, 0, values.size());
    testing::RandomMatrices random(seed + 1000);
    ValueHistogram joined;
    std::size_t from = 0;
    while (from < values.size()) {
      const auto size = static_cast<std::size_t>(random.between(0.0, 60.0));
      const std::size_t to = std::min(values.size(), from + size);
      joined.join(countedOneByOne(values, from, to));
      from = to;
    }
    EXPECT_EQ(joined.width(), whole.width()) << "seed " << seed;
    EXPECT_EQ(joined.counts(), whole.counts()) << "seed " << seed;
  }
}

TEST(ValueHistogram, EachValueInItsBinAndTheWidthTheSmallestThatHoldsAll) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    const std::vector<double> values = someValues(seed, 300);
    const ValueHistogram histogram = countedOneByOne(values, 0, values.size());
    const double width = histogram.width();
    const double largest = *std::max_element(values.begin(), values.end());
    int exponent = 0;
    EXPECT_EQ(std::frexp(width, &exponent), 0.5) << "a power of two";
    EXPECT_LT(largest, width * ValueHistogram::binCount);
    EXPECT_GE(largest, width / 2 * ValueHistogram::binCount);
    std::array<std::uint64_t, ValueHistogram::binCount> expected{};
    for (const double value : values)
      ++expected[static_cast<std::size_t>(std::floor(value / width))];
    EXPECT_EQ(histogram.counts(), expected) << "seed " << seed;
  }
}

TEST(ValueHistogram, TheTiniestValuesInEitherOrder) {
  const std::vector<double> values{std::numeric_limits<double>::denorm_min(), 1e-310, 3e-300};
  const ValueHistogram upwards = countedOneByOne(values, 0, values.size());
  ValueHistogram downwards;
  for (auto value = values.rbegin(); value != values.rend(); ++value) downwards.add(*value);
  EXPECT_EQ(upwards.width(), downwards.width());
  EXPECT_EQ(upwards.counts(), downwards.counts());
  EXPECT_LT(upwards.width(), 3e-300 / 10);
}

TEST(ValueHistogram, ZerosCountBeforeAnyWidthAndWhatIsNoMeasureNever) {
  ValueHistogram histogram;
  histogram.add(0);
  histogram.add(-1);
  histogram.add(std::numeric_limits<double>::quiet_NaN());
  histogram.add(std::numeric_limits<double>::infinity());
  EXPECT_EQ(histogram.width(), 0);
  EXPECT_EQ(histogram.counts()[0], 1U);
  // A value exactly at a bin's upper limit opens the next bin.
  histogram.add(20);
  EXPECT_EQ(histogram.width(), 2);
  EXPECT_EQ(histogram.counts()[0], 1U);
  EXPECT_EQ(histogram.counts()[10], 1U);
  histogram.add(40);
  EXPECT_EQ(histogram.width(), 4);
  EXPECT_EQ(histogram.counts()[5], 1U);
  EXPECT_EQ(histogram.counts()[10], 1U);
}

}  // namespace
}  // namespace tensor3d::batch
