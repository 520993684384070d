#include "mohr/svg_element.hpp"

#include "mohr/svg_number.hpp"

namespace tensor3d::mohr {

Element::Element(std::string& out, std::string_view name) : out_(out), name_(name) {
  out_ += '<';
  out_ += name_;
}

Element& Element::attribute(std::string_view name, std::string_view value) {
  out_ += ' ';
  out_ += name;
  out_ += "=\"";
  out_ += value;
  out_ += '"';
  return *this;
}

Element& Element::attribute(std::string_view name, double coordinate) {
  std::string value;
  appendCoordinate(value, coordinate);
  return attribute(name, value);
}

void Element::end() { out_ += "/>\n"; }

void Element::endWithContent(std::string_view xmlText) {
  out_ += '>';
  out_ += xmlText;
  closeElement(out_, name_);
}

void Element::open() { out_ += ">\n"; }

void closeElement(std::string& out, std::string_view name) {
  out += "</";
  out += name;
  out += ">\n";
}

void appendText(std::string& out, double x, double y, std::string_view classes,
                std::string_view xmlText) {
  Element(out, "text")
      .attribute("x", x)
      .attribute("y", y)
      .attribute("class", classes)
      .endWithContent(xmlText);
}

std::string symbolText(const texts::Symbol& symbol) {
  std::string text(symbol.base);
  if (!symbol.subscript.empty()) {
    text += "<tspan class=\"sub\">";
    text += symbol.subscript;
    text += "</tspan>";
  }
  return text;
}

void PathData::appendNumber(double value) {
  text_ += ' ';
  appendCoordinate(text_, value);
}

PathData& PathData::moveTo(double x, double y) {
  text_ += 'M';
  appendNumber(x);
  appendNumber(y);
  return *this;
}

PathData& PathData::lineTo(double x, double y) {
  text_ += 'L';
  appendNumber(x);
  appendNumber(y);
  return *this;
}

PathData& PathData::halfCircleTo(double radius, double x, double y) {
  text_ += 'A';
  appendNumber(radius);
  appendNumber(radius);
  text_ += " 0 1 0";
  appendNumber(x);
  appendNumber(y);
  return *this;
}

PathData& PathData::close() {
  text_ += 'Z';
  return *this;
}

}  // namespace tensor3d::mohr
