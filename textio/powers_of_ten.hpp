// The powers of ten that are doubles exactly: 10^0 to 10^22.
#pragma once

#include <array>

namespace tensor3d {

inline constexpr int largestExactPowerOfTen = 22;

inline constexpr std::array<double, largestExactPowerOfTen + 1> powersOfTen = [] {
  std::array<double, largestExactPowerOfTen + 1> powers{};
  double power = 1.0;
  for (double& entry : powers) {
    entry = power;
    power *= 10.0;
  }
  return powers;
}();

}  // namespace tensor3d
