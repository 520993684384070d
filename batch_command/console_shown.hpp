// Bytes from a table or a command line as the console shows them: a
// control character (an escape sequence's start, a carriage return, a bell)
// written as \xHH, so that a name or an identifier cannot move the cursor,
// recolour or clear the terminal or hide the line it is in. C1 controls
// count as UTF-8 encodes them; every other byte passes as it is.
#pragma once

#include <string>
#include <string_view>

namespace tensor3d::lote {

std::string consoleShown(std::string_view bytes);

}  // namespace tensor3d::lote
