#include "batch/value_histogram.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tensor3d::batch {
namespace {

// The smallest power of two whose bins hold `value` (down to the smallest
// double there is, so that the tiniest values too get the width their
// largest one gives, whatever their order).
double widthFor(double value) {
  int exponent = 0;
  (void)std::frexp(value, &exponent);
  // value lies in [2^(exponent-1), 2^exponent), so binCount times the
  // smaller power below holds it or, at the latest, binCount times the next.
  constexpr int lowest =
      std::numeric_limits<double>::min_exponent - std::numeric_limits<double>::digits;
  const double smaller = std::ldexp(1.0, std::max(exponent - 5, lowest));
  return value < smaller * ValueHistogram::binCount ? smaller : 2 * smaller;
}

}  // namespace

void ValueHistogram::widenTo(double width) {
  if (width_ == 0) {
    width_ = width;
    return;
  }
  while (width_ < width) {
    for (std::size_t k = 0; k < binCount / 2; ++k) counts_[k] = counts_[2 * k] + counts_[2 * k + 1];
    for (std::size_t k = binCount / 2; k < binCount; ++k) counts_[k] = 0;
    width_ *= 2;
  }
}

void ValueHistogram::add(double value) {
  if (!(value >= 0) || !std::isfinite(value)) return;
  if (value > 0 && !(value < width_ * binCount)) widenTo(widthFor(value));
  const std::size_t bin = value == 0 ? 0 : static_cast<std::size_t>(value / width_);
  ++counts_[bin < binCount ? bin : binCount - 1];
}

void ValueHistogram::join(const ValueHistogram& other) {
  ValueHistogram joined = other;
  if (joined.width_ > width_) {
    widenTo(joined.width_);
  } else if (width_ > 0) {
    joined.widenTo(width_);
  }
  for (std::size_t k = 0; k < binCount; ++k) counts_[k] += joined.counts_[k];
}

}  // namespace tensor3d::batch
