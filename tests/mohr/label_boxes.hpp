// The estimated boxes of a picture's labels, read back from the document:
// each <text>'s position, the anchor its classes give and its contents, put
// through the picture's own estimate.
#pragma once

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "mohr/text_box.hpp"
#include "tests/mohr/svg_scan.hpp"

namespace tensor3d::mohr::testing {

inline TextAnchor anchorOfClasses(const std::string& classes) {
  std::istringstream words(classes);
  for (std::string word; words >> word;) {
    if (word == "mid") return TextAnchor::Middle;
    if (word == "end") return TextAnchor::End;
  }
  return TextAnchor::Start;
}

inline std::vector<TextBox> labelBoxes(const std::string& svg, const std::string& cssClass,
                                       double fontSize) {
  const std::vector<std::string> tags = elementsOfClass(svg, cssClass);
  const std::vector<std::string> contents = textsOfClass(svg, cssClass);
  std::vector<TextBox> boxes;
  for (std::size_t i = 0; i < tags.size() && i < contents.size(); ++i) {
    boxes.push_back(textBox({attributeNumber(tags[i], "x"), attributeNumber(tags[i], "y"),
                             anchorOfClasses(attributeText(tags[i], "class")), contents[i]},
                            fontSize));
  }
  return boxes;
}

}  // namespace tensor3d::mohr::testing
