// Text between a console, which speaks wide characters, and the rest of the
// program, which keeps bytes in the system's ANSI code page because that is
// what the file functions take. Pure conversions, so that they can be tested
// without a console.
#pragma once

#include <string>
#include <string_view>

namespace tensor3d::platform {

// The bytes that `text` is in `codePage`. A character that the code page does
// not hold becomes '?' rather than its nearest look-alike.
std::string toCodePage(std::wstring_view text, unsigned codePage);

// The wide characters that `bytes` stand for in `codePage`.
std::wstring fromCodePage(std::string_view bytes, unsigned codePage);

}  // namespace tensor3d::platform
