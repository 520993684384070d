#include "mohr/text_box.hpp"

#include "mohr/panel_layout.hpp"
#include "mohr/svg_element.hpp"

namespace tensor3d::mohr {

TextBox textBox(const PlacedText& label, double fontSize) {
  const double width = layout::estimatedWidth(label.text, fontSize);
  double left = label.x;
  if (label.anchor == TextAnchor::Middle) left -= width / 2;
  if (label.anchor == TextAnchor::End) left -= width;
  return {left, left + width, label.baseline - fontSize * layout::digitHeight,
          label.baseline + fontSize * layout::commaDepth};
}

bool crowds(const TextBox& one, const TextBox& other, double gap) {
  return one.left < other.right + gap && other.left < one.right + gap &&
         one.top < other.bottom + gap && other.top < one.bottom + gap;
}

void appendPlacedText(std::string& out, std::string_view kind, const PlacedText& label) {
  std::string classes(kind);
  if (label.anchor == TextAnchor::Middle) classes += " mid";
  if (label.anchor == TextAnchor::End) classes += " end";
  appendText(out, label.x, label.baseline, classes + " halo", label.text);
}

}  // namespace tensor3d::mohr
