// Elements appended to a document under construction, attributes in the
// order they are given, one element a line.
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

// A <text> at (x, y) of the given classes holding `xmlText`.
void appendText(std::string& out, double x, double y, std::string_view classes,
                std::string_view xmlText);

// A symbol as XML text, its subscript lowered and smaller.
std::string symbolText(const texts::Symbol& symbol);

}  // namespace tensor3d::mohr
