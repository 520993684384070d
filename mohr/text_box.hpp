// The room a label takes in the picture, estimated from its font size and
// its number of characters, so that labels can keep clear of each other.
#pragma once

#include <string>
#include <string_view>

namespace tensor3d::mohr {

// Where the label's x coordinate lies along its text, as text-anchor says.
enum class TextAnchor { Start, Middle, End };

// A label with a halo, where the picture draws it.
struct PlacedText {
  double x;
  double baseline;
  TextAnchor anchor;
  std::string text;  // XML text
};

struct TextBox {
  double left;
  double right;
  double top;  // y grows downwards
  double bottom;
};

TextBox textBox(const PlacedText& label, double fontSize);

// Whether the boxes come closer than `gap` in both directions.
bool crowds(const TextBox& one, const TextBox& other, double gap);

// Appends the label's <text>, of class `kind` with its anchor and halo.
void appendPlacedText(std::string& out, std::string_view kind, const PlacedText& label);

}  // namespace tensor3d::mohr
