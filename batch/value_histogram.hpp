// Counts of non-negative values in a fixed number of equal bins from zero,
// gathered in one pass with no bound known beforehand. The bins' width is a
// power of two, the smallest whose bins hold the largest value; a larger
// value doubles it, each bin then holding two of the former ones. So a
// table's histogram is the same whether its rows were counted one by one or
// block by block and joined.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tensor3d::batch {

class ValueHistogram {
 public:
  static constexpr std::size_t binCount = 20;

  // A value that is negative or not finite is not counted.
  void add(double value);
  // Counts the values `other` counted too.
  void join(const ValueHistogram& other);

  // 0 until a value above zero was counted (zeros are then all in the first
  // bin).
  double width() const { return width_; }
  // Bin k holds the values from k times the width up to, but not including,
  // k + 1 times it.
  const std::array<std::uint64_t, binCount>& counts() const { return counts_; }

 private:
  void widenTo(double width);

  double width_ = 0;
  std::array<std::uint64_t, binCount> counts_{};
};

}  // namespace tensor3d::batch
