// Where the labels of the plane points go, and that in a crowded picture they
// keep clear of the other labels.
#include "mohr/point_label_places.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "mohr/panel_layout.hpp"
#include "mohr/svg_picture.hpp"
#include "tests/mohr/label_boxes.hpp"
#include "tests/mohr/sample_panels.hpp"

namespace tensor3d::mohr {
namespace {

using testing::labelBoxes;
using testing::pictureOf;
using testing::stressPanelOf;

// How many pairs of boxes, one of each list, overlap.
int overlaps(const std::vector<TextBox>& some, const std::vector<TextBox>& others) {
  int count = 0;
  for (const TextBox& one : some) {
    for (const TextBox& other : others) count += crowds(one, other, 0) ? 1 : 0;
  }
  return count;
}

int overlapsAmong(const std::vector<TextBox>& boxes) {
  int count = 0;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    for (std::size_t j = i + 1; j < boxes.size(); ++j)
      count += crowds(boxes[i], boxes[j], 0) ? 1 : 0;
  }
  return count;
}

TextBox boxOf(const PlacedText& label) { return textBox(label, layout::pointLabelFontSize); }

TEST(MohrPointLabelPlaces, AnUncrowdedLabelStandsRightAndAboveItsPoint) {
  const std::vector<LabelledSpot> spots = {{100, 200, "7"}};
  const std::vector<PlacedText> places = pointLabelPlaces(spots, {});
  ASSERT_EQ(places.size(), 1u);
  EXPECT_EQ(places[0].anchor, TextAnchor::Start);
  EXPECT_GT(places[0].x, 100 + 4);  // clear of the point's marker
  EXPECT_LT(places[0].baseline, 200 - 4);
}

TEST(MohrPointLabelPlaces, ALabelMovesOffWhatItWouldCover) {
  const std::vector<LabelledSpot> spots = {{100, 200, "12"}};
  const TextBox firstChoice = boxOf(pointLabelPlaces(spots, {})[0]);
  const std::vector<TextBox> obstacle = {firstChoice};
  const PlacedText moved = pointLabelPlaces(spots, obstacle)[0];
  EXPECT_FALSE(crowds(boxOf(moved), firstChoice, 0));
  // Still beside its own point.
  const TextBox box = boxOf(moved);
  EXPECT_LT(std::max(box.left - 100, 100 - box.right), 20);
  EXPECT_LT(std::max(box.top - 200, 200 - box.bottom), 20);
}

TEST(MohrPointLabelPlaces, ALabelWithNowhereFreeKeepsItsFirstPlace) {
  const std::vector<LabelledSpot> spots = {{100, 200, "3"}};
  const std::vector<TextBox> everywhere = {{0, 300, 100, 300}};
  const PlacedText uncrowded = pointLabelPlaces(spots, {})[0];
  const PlacedText kept = pointLabelPlaces(spots, everywhere)[0];
  EXPECT_EQ(kept.x, uncrowded.x);
  EXPECT_EQ(kept.baseline, uncrowded.baseline);
  EXPECT_EQ(kept.anchor, uncrowded.anchor);
}

TEST(MohrPointLabelPlaces, NeighbouringLabelsKeepApart) {
  // Points 3 pixels apart, each label as wide as two digits.
  const std::vector<LabelledSpot> spots = {{100, 200, "13"}, {103, 201, "3"}, {101, 203, "18"}};
  const std::vector<PlacedText> places = pointLabelPlaces(spots, {});
  std::vector<TextBox> boxes;
  for (const PlacedText& place : places) boxes.push_back(boxOf(place));
  EXPECT_EQ(overlapsAmong(boxes), 0);
}

// The points of twenty directions of the principal state (100, 30, -60),
// spread over the sphere; 3 and 13 lie just left of the shear axis, beside
// its number 60, and close to each other; 18 lies under the extreme shear's
// label.
TEST(MohrPointLabelPlaces, TwentyPointLabelsKeepClearOfTheOtherLabels) {
  Panel panel = stressPanelOf({100, 30, -60});
  panel.points = {{1, -44.404f, 47.456f},  {2, -24.468f, 60.208f}, {3, -7.998f, 57.998f},
                  {4, 6.943f, 62.754f},    {5, 50.119f, 73.209f},  {6, 51.519f, 62.923f},
                  {7, 23.115f, 35.139f},   {8, 38.317f, 37.589f},  {9, 88.347f, 31.685f},
                  {10, 89.434f, 25.768f},  {11, 42.318f, 27.323f}, {12, 34.104f, 24.380f},
                  {13, -11.998f, 59.003f}, {14, 77.569f, 53.208f}, {15, 30.240f, 54.153f},
                  {16, 3.579f, 42.530f},   {17, 15.612f, 69.785f}, {18, 9.951f, 79.337f},
                  {19, -25.264f, 59.002f}, {20, -51.211f, 26.759f}};
  const std::string svg = pictureOf({panel});
  const std::vector<TextBox> points = labelBoxes(svg, "point-label", layout::pointLabelFontSize);
  const std::vector<TextBox> ticks = labelBoxes(svg, "tick-label", layout::tickFontSize);
  ASSERT_EQ(points.size(), 20u);
  ASSERT_GT(ticks.size(), 10u);
  EXPECT_EQ(overlaps(points, ticks), 0);
  EXPECT_EQ(overlaps(points, labelBoxes(svg, "extreme-label", layout::labelFontSize)), 0);
  EXPECT_EQ(overlapsAmong(points), 0);
}

}  // namespace
}  // namespace tensor3d::mohr
