#include "problem/direction_entry.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

namespace tensor3d {
namespace {

DirectionEntry entryOf(std::string_view frame) {
  DirectionEntry entry;
  std::ranges::copy(frame, entry.frame.begin());
  return entry;
}

TEST(FrameOf, OnlyTheSingleCapitalLettersSelectAnAnalysis) {
  EXPECT_EQ(frameOf(entryOf("G")), DirectionFrame::General);
  EXPECT_EQ(frameOf(entryOf("G         ")), DirectionFrame::General);
  EXPECT_EQ(frameOf(entryOf("P")), DirectionFrame::Principal);
  for (const std::string_view other : {"g", "p", "X", "", "GE", " G", "GP", "P        x"}) {
    EXPECT_EQ(frameOf(entryOf(other)), DirectionFrame::Other) << '"' << other << '"';
  }
}

}  // namespace
}  // namespace tensor3d
