// The scaling that keeps squares and products of a tensor's components from
// overflowing or vanishing: every value is multiplied by a power of two that
// brings the largest magnitude near one (exact, barring results below the
// normal range, which lie far below the rounding of the largest), the work
// is done there, and the result is multiplied back. A result is then finite
// whenever its exact value is.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tensor3d::numerics {

struct Scaling {
  double down = 1;  // into the working range
  double up = 1;    // back; a power of two too
};

// 2^exponent for an exponent of the normal range, [-1022, 1023], from its
// bits: the batch program scales every row, and frexp and ldexp are calls
// into the C library. (__builtin_bit_cast: the WebAssembly build's C++
// library has no std::bit_cast.)
inline double powerOfTwo(int exponent) {
  return __builtin_bit_cast(double, static_cast<std::uint64_t>(exponent + 1023) << 52);
}

// For `largest`, the largest magnitude of the values to be scaled: they are
// brought into [1/2, 1) when it is normal and below 2^1022. The exponent is
// kept where both factors are normal powers of two: the values of a
// subnormal tensor are brought up to about 2^-53 at least, those of a tensor
// above 2^1022 down to [1, 4).
inline Scaling scalingFor(double largest) {
  if (!(largest > 0) || !std::isfinite(largest)) return {};
  // The exponent frexp would give: largest = m 2^e, m in [1/2, 1).
  const auto biased = static_cast<int>((__builtin_bit_cast(std::uint64_t, largest) >> 52) & 0x7FF);
  const int exponent = std::clamp(biased - 1022, -1021, 1022);
  return {powerOfTwo(-exponent), powerOfTwo(exponent)};
}

}  // namespace tensor3d::numerics
