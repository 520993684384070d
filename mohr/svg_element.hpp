// The SVG syntax the picture is written in: elements appended to a document
// under construction, attributes in the order they are given, one element a
// line, and the data of a <path>.
#pragma once

#include <string>
#include <string_view>

#include "mohr/picture_texts.hpp"

namespace tensor3d::mohr {

class Element {
 public:
  Element(std::string& out, std::string_view name);

  // `value` is XML text already.
  Element& attribute(std::string_view name, std::string_view value);
  Element& attribute(std::string_view name, double coordinate);

  void end();                                     // an empty element
  void endWithContent(std::string_view xmlText);  // content and end tag
  void open();                                    // content follows; closeElement ends it

 private:
  std::string& out_;
  std::string_view name_;
};

void closeElement(std::string& out, std::string_view name);

// The data of a <path> element, built command by command in absolute
// coordinates; one path holds many lines, so a grid is one element.
class PathData {
 public:
  PathData& moveTo(double x, double y);
  PathData& lineTo(double x, double y);
  // Half a circle of `radius` from the current point to the opposite end of
  // its diameter (x, y); the way back makes the full circle.
  PathData& halfCircleTo(double radius, double x, double y);
  PathData& close();

  [[nodiscard]] const std::string& text() const { return text_; }

 private:
  void appendNumber(double value);
  std::string text_;
};

// A <text> at (x, y) of the given classes holding `xmlText`.
void appendText(std::string& out, double x, double y, std::string_view classes,
                std::string_view xmlText);

// A symbol as XML text, its subscript lowered and smaller.
std::string symbolText(const texts::Symbol& symbol);

}  // namespace tensor3d::mohr
