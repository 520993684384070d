// Lines on the process's console, each with the console's own line end.
#pragma once

#include <string_view>

namespace tensor3d::mohr {

void showLine(std::string_view text);  // standard output
void sayLine(std::string_view text);   // standard error

}  // namespace tensor3d::mohr
