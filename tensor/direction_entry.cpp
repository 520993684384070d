#include "tensor/direction_entry.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tensor3d {
namespace {

bool frameIs(const std::array<char, 10>& frame, char letter) {
  return frame[0] == letter &&
         std::all_of(frame.begin() + 1, frame.end(), [](char c) { return c == ' '; });
}

}  // namespace

DirectionFrame frameOf(const DirectionEntry& entry) {
  if (frameIs(entry.frame, 'G')) return DirectionFrame::General;
  if (frameIs(entry.frame, 'P')) return DirectionFrame::Principal;
  return DirectionFrame::Other;
}

void formUnitVector(DirectionEntry& entry) {
  const auto& [x, y, z] = entry.components;
  const float length = std::sqrt((x * x + y * y) + z * z);
  for (std::size_t axis = 0; axis < 3; ++axis) {
    entry.unitVector[axis] = entry.components[axis] / length;
  }
}

}  // namespace tensor3d
