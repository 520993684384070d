#include "mohr/svg_notes.hpp"

#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "mohr/panel_layout.hpp"
#include "mohr/picture_texts.hpp"
#include "mohr/svg_element.hpp"
#include "mohr/svg_text.hpp"

namespace tensor3d::mohr {
namespace {

constexpr double headingBaseline = 28;

// The note's lines, broken at blanks so that none is estimated wider than
// the picture's text column; a word longer than that stands alone.
std::vector<std::string> wrapped(std::string_view note) {
  const double widest = layout::pictureWidth - 2 * layout::textLeft;
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  while (start < note.size()) {
    std::size_t end = note.find(' ', start);
    if (end == std::string_view::npos) end = note.size();
    const std::string word = xmlTextFromBytes(note.substr(start, end - start));
    std::string longer = line;
    if (!longer.empty()) longer += ' ';
    longer += word;
    if (!line.empty() && layout::estimatedWidth(longer, layout::labelFontSize) > widest) {
      lines.push_back(line);
      line = word;
    } else {
      line = std::move(longer);
    }
    start = end + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

PanelDrawing drawNotes(std::span<const std::string> notes) {
  std::string out;
  double y = headingBaseline;
  appendText(out, layout::textLeft, y, "table-heading", texts::notesHeading);
  for (const std::string& note : notes) {
    y += 4;
    for (const std::string& line : wrapped(note)) {
      y += layout::lineHeight;
      appendText(out, layout::textLeft, y, "note warning", line);
    }
  }
  return {std::move(out), std::ceil(y + layout::bottomPadding)};
}

}  // namespace tensor3d::mohr
