// The picture's style sheet: every look is a class, so the drawing code
// names what a thing is and this file alone decides how it looks.
#pragma once

#include <string>

namespace tensor3d::mohr {

void appendStyleSheet(std::string& out);

}  // namespace tensor3d::mohr
