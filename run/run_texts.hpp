// The texts run control shows on the console: the pause message and the
// run-time diagnostics (ASCII, so the same bytes read alike in every code
// page).
#pragma once

#include <string_view>

#include "textio/checked_text.hpp"

namespace tensor3d::texts {

// The pause when the eigen-solver does not converge.
inline constexpr std::string_view jacobiLimit = checkedText("too many iterations in jacobi", 29);

// Run-time diagnostics on the console's error stream.
inline constexpr std::string_view severePrefix = checkedText("quvelo: severe (", 16);
inline constexpr std::string_view errorPrefix = checkedText("quvelo: error (", 15);
inline constexpr std::string_view numberClose = checkedText("): ", 3);
inline constexpr std::string_view unitCaption = checkedText(", unit ", 7);
inline constexpr std::string_view fileCaption = checkedText(", file ", 7);
inline constexpr std::string_view accessDeniedText =
    checkedText("permission to access file denied", 32);
inline constexpr std::string_view endOfFileText = checkedText("end-of-file during read", 23);
inline constexpr std::string_view fileNotFoundText = checkedText("file not found", 14);
inline constexpr std::string_view openFailureText = checkedText("open failure", 12);
inline constexpr std::string_view writeErrorText = checkedText("error during write", 18);
inline constexpr std::string_view noSuchDeviceText = checkedText("no such device", 14);
inline constexpr std::string_view fileNameErrorText =
    checkedText("file name specification error", 29);
inline constexpr std::string_view syntaxErrorText =
    checkedText("list-directed I/O syntax error", 30);
inline constexpr std::string_view conversionErrorText = checkedText("input conversion error", 22);
inline constexpr std::string_view interruptNumber = checkedText("200", 3);
inline constexpr std::string_view abortingDueTo = checkedText("program aborting due to ", 24);
inline constexpr std::string_view abortingEvent = checkedText(" event", 6);
inline constexpr std::string_view controlCEvent = checkedText("control-C", 9);
inline constexpr std::string_view controlBreakEvent = checkedText("control-BREAK", 13);
inline constexpr std::string_view windowCloseEvent = checkedText("window-CLOSE", 12);

}  // namespace tensor3d::texts
