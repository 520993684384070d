// The picture's notes: what the program had to say about the problem, under
// the panels, so that a picture passed on carries its warnings along.
#pragma once

#include <span>
#include <string>

#include "mohr/svg_panel.hpp"

namespace tensor3d::mohr {

// The notes (UTF-8 plain text) under a heading, each wrapped at blanks to the
// picture's width.
PanelDrawing drawNotes(std::span<const std::string> notes);

}  // namespace tensor3d::mohr
