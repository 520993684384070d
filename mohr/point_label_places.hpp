// Where the labels of the plane points go: beside each point, clear of the
// picture's other labels and of each other where one of a few nearby spots
// allows.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "mohr/text_box.hpp"

namespace tensor3d::mohr {

struct LabelledSpot {
  double x;
  double y;
  std::string text;  // XML text
};

// One label per spot, in order, at font size layout::pointLabelFontSize:
// the first of the candidate places around the spot (right and up first)
// whose box crowds neither a box of `keepClearOf` nor a label placed before
// it; the first candidate when every one does, so that every label is shown.
std::vector<PlacedText> pointLabelPlaces(std::span<const LabelledSpot> spots,
                                         std::span<const TextBox> keepClearOf);

}  // namespace tensor3d::mohr
