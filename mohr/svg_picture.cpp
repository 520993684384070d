#include "mohr/svg_picture.hpp"

#include <string_view>
#include <utility>
#include <vector>

#include "mohr/panel_layout.hpp"
#include "mohr/picture_texts.hpp"
#include "mohr/svg_element.hpp"
#include "mohr/svg_notes.hpp"
#include "mohr/svg_number.hpp"
#include "mohr/svg_panel.hpp"
#include "mohr/svg_style.hpp"

namespace tensor3d::mohr {

std::string svgPicture(const Picture& picture) {
  // Parts stacked top to bottom, each a group of its class.
  std::vector<std::pair<std::string_view, PanelDrawing>> drawings;
  double height = 0;
  for (const Panel& panel : picture.panels) {
    drawings.emplace_back("panel", drawPanel(panel));
    height += drawings.back().second.height;
  }
  if (!picture.notes.empty()) {
    drawings.emplace_back("notes-block", drawNotes(picture.notes));
    height += drawings.back().second.height;
  }
  std::string size;
  appendCoordinate(size, layout::pictureWidth);
  size += ' ';
  appendCoordinate(size, height);

  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  Element(out, "svg")
      .attribute("xmlns", "http://www.w3.org/2000/svg")
      .attribute("version", "1.1")
      .attribute("width", layout::pictureWidth)
      .attribute("height", height)
      .attribute("viewBox", "0 0 " + size)
      .attribute("font-family", "sans-serif")
      .open();
  Element(out, "title").endWithContent(texts::documentTitle);
  appendStyleSheet(out);
  Element(out, "rect")
      .attribute("class", "background")
      .attribute("width", layout::pictureWidth)
      .attribute("height", height)
      .end();
  double top = 0;
  for (const auto& [cssClass, drawing] : drawings) {
    if (top > 0) {
      Element(out, "line")
          .attribute("class", "separator")
          .attribute("x1", 0.0)
          .attribute("y1", top)
          .attribute("x2", layout::pictureWidth)
          .attribute("y2", top)
          .end();
    }
    std::string translate = "translate(0,";
    appendCoordinate(translate, top);
    translate += ')';
    Element(out, "g").attribute("class", cssClass).attribute("transform", translate).open();
    out += drawing.content;
    closeElement(out, "g");
    top += drawing.height;
  }
  closeElement(out, "svg");
  return out;
}

}  // namespace tensor3d::mohr
