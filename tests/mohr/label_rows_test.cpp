#include "mohr/label_rows.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace tensor3d::mohr {
namespace {

TEST(MohrLabelRows, OverlappingLabelsMoveToTheFirstRowWithRoom) {
  const struct {
    const char* name;
    std::vector<Extent> labels;
    double gap;
    std::vector<int> rows;
  } cases[] = {
      {"apart", {{300, 400}, {100, 200}, {0, 50}}, 8, {0, 0, 0}},
      {"overlapping pair", {{300, 400}, {350, 450}}, 8, {0, 1}},
      {"three on one spot", {{300, 400}, {300, 400}, {300, 400}}, 8, {0, 1, 2}},
      {"back to the first row", {{300, 400}, {250, 350}, {100, 200}}, 8, {0, 1, 0}},
      {"closer than the gap", {{300, 400}, {200, 295}}, 8, {0, 1}},
      {"exactly the gap apart", {{300, 400}, {200, 292}}, 8, {0, 0}},
      {"none", {}, 8, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(stackedRows(c.labels, c.gap), c.rows) << c.name;
}

}  // namespace
}  // namespace tensor3d::mohr
