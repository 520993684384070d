// Reading back what a picture holds: elements by class, their attributes and
// the contents of text elements. Enough for documents this library writes
// (one element a line, attributes in double quotes).
#pragma once

#include <charconv>
#include <cstddef>
#include <limits>
#include <regex>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tensor3d::mohr::testing {

// The start tags of the elements whose class list holds `cssClass`, in order.
inline std::vector<std::string> elementsOfClass(const std::string& svg,
                                                const std::string& cssClass) {
  const std::regex pattern("<[a-z]+ [^>]*class=\"(?:[^\"]* )?" + cssClass + "(?: [^\"]*)?\"[^>]*>");
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), pattern);
       it != std::sregex_iterator(); ++it) {
    found.push_back(it->str());
  }
  return found;
}

// The first start tag of an element `name`; empty when there is none.
inline std::string firstStartTag(const std::string& svg, const std::string& name) {
  const std::size_t at = svg.find("<" + name + " ");
  return at == std::string::npos ? std::string() : svg.substr(at, svg.find('>', at) - at + 1);
}

inline std::string attributeText(const std::string& element, const std::string& name) {
  const std::regex pattern(" " + name + "=\"([^\"]*)\"");
  std::smatch match;
  return std::regex_search(element, match, pattern) ? match[1].str() : std::string();
}

// NaN when the attribute is missing or not a number.
inline double attributeNumber(const std::string& element, const std::string& name) {
  const std::string text = attributeText(element, name);
  double value = std::numeric_limits<double>::quiet_NaN();
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size()
             ? value
             : std::numeric_limits<double>::quiet_NaN();
}

// The contents of the text elements of the class, markup included, in order.
inline std::vector<std::string> textsOfClass(const std::string& svg, const std::string& cssClass) {
  const std::regex pattern("<text [^>]*class=\"(?:[^\"]* )?" + cssClass +
                           "(?: [^\"]*)?\"[^>]*>(.*)</text>");
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), pattern);
       it != std::sregex_iterator(); ++it) {
    found.push_back((*it)[1].str());
  }
  return found;
}

inline bool contains(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

// The contents of each panel group, in order.
inline std::vector<std::string> panelsOf(const std::string& svg) {
  constexpr std::string_view start = "<g class=\"panel\"";
  std::vector<std::string> panels;
  for (std::size_t at = svg.find(start); at != std::string::npos;) {
    const std::size_t end = svg.find("</g>", at);
    panels.push_back(svg.substr(at, end - at));
    at = svg.find(start, end);
  }
  return panels;
}

}  // namespace tensor3d::mohr::testing
