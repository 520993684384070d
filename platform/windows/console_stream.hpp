// The standard streams when they are a console window. A console holds wide
// characters, while the program's bytes are in the ANSI code page that the
// file functions read names in; a console's own byte interface would use its
// OEM code page instead, so a typed 'ñ' would name another file. Redirected
// streams (pipes, files) are not consoles and keep passing bytes unchanged.
#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string_view>

namespace tensor3d::platform {

// True when `handle` is one of the standard streams and that stream is a
// console. Files the program opens itself never are, which spares them the
// system call that asks.
bool isStandardConsole(HANDLE handle);

// Reads one console line, or as much of it as `size` bytes hold, as bytes of
// the ANSI code page. Returns and reports as ReadFile on the console would:
// FALSE on failure, `count` 0 with ERROR_OPERATION_ABORTED when control-C cut
// the read short, `count` 0 for a line that starts with control-Z.
BOOL readConsoleText(HANDLE console, char* buffer, DWORD size, DWORD& count);

// Shows the ANSI code page bytes as the characters they stand for; false when
// the console refuses them.
bool writeConsoleText(HANDLE console, std::string_view bytes);

}  // namespace tensor3d::platform
