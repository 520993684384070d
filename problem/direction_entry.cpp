#include "problem/direction_entry.hpp"

#include <algorithm>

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

}  // namespace tensor3d
