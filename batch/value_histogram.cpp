#include "batch/value_histogram.hpp"

#include <cmath>

namespace tensor3d::batch {
namespace {

// The smallest power of two whose bins hold `value`.
double widthFor(double value) {
  int exponent = 0;
  (void)std::frexp(value / ValueHistogram::binCount, &exponent);
  // value / binCount lies in [2^(exponent-1), 2^exponent): the smaller
  // power still holds the value unless the quotient was rounded up to it.
  const double smaller = std::ldexp(1.0, exponent - 1);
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
