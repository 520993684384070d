// One direction of the problem's list, as the data file gives it, and the
// two forms the analysis takes of it: its frame and its unit vector.
#pragma once

#include <array>

#include "tensor/directional_analysis.hpp"
#include "tensor/real.hpp"

namespace tensor3d {

inline constexpr int maxDirections = 20;

struct DirectionEntry {
  std::array<char, 10> frame{' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  std::array<float, 3> components{};
  std::array<Real, 3> unitVector{};
};

// Only the frame texts "G" and "P" select an analysis; the comparison is
// byte-wise and case-sensitive, the one-letter text counting as padded with
// blanks ("g" or "GE" are Other).
DirectionFrame frameOf(const DirectionEntry& entry);

}  // namespace tensor3d
