// The fixed places and sizes of a panel, in pixels. The plot is a square
// box at the left (the shear range never exceeds the normal one, so the box
// is at most square); the table of derived values and the legend stand at
// the right; the labels of the principal values go under the box.
#pragma once

#include <string_view>

#include "mohr/svg_text.hpp"

namespace tensor3d::mohr::layout {

inline constexpr double pictureWidth = 900;
inline constexpr double titleBaseline = 30;
inline constexpr double subtitleBaseline = 50;
inline constexpr double textLeft = 24;

inline constexpr double plotLeft = 76;
inline constexpr double plotTop = 92;
inline constexpr double plotWidth = 500;

inline constexpr double tableLeft = 676;
inline constexpr double tableRight = 884;

inline constexpr double lineHeight = 17;
// The rows of the table of derived values and of the legend.
inline constexpr double rowHeight = 20;
inline constexpr double bottomPadding = 22;

inline constexpr double labelFontSize = 12;
inline constexpr double tickFontSize = 11;
inline constexpr double pointLabelFontSize = 11;

// Text widths are estimated, since the picture cannot measure glyphs: the
// average advance of digits and letters in common sans-serif faces, slightly
// generous so that estimated gaps are real gaps.
inline constexpr double averageCharacterWidth = 0.62;

// Labels hold digits, a minus sign, an exponent's letter and commas: nothing
// rises above the digits, and only the comma drops below the baseline.
inline constexpr double digitHeight = 0.75;
inline constexpr double commaDepth = 0.2;

inline double estimatedWidth(std::string_view xmlText, double fontSize) {
  return static_cast<double>(visibleCharacterCount(xmlText)) * fontSize * averageCharacterWidth;
}

}  // namespace tensor3d::mohr::layout
