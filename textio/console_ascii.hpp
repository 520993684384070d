// The console shows the program's messages in plain ASCII: a Windows console
// and a Linux terminal read other bytes for letters outside it, and these
// bytes read alike in both.
#pragma once

#include <string>
#include <string_view>

namespace tensor3d {

// `utf8` with its accented letters as the same letters without accents, its
// en and em dashes as hyphens and any other character outside ASCII as '?'.
std::string consoleAscii(std::string_view utf8);

}  // namespace tensor3d
