// What both programs' commands share: the options every one of them
// understands, and the usage, the version and a misused command line as they
// show them on the console.
#pragma once

#include <optional>
#include <string_view>

#include "platform/platform.hpp"

namespace tensor3d {

// The exit status of a command line that a program does not understand.
inline constexpr int commandLineMisused = 2;

enum class CommonOption { Help, Version };

// -h, --help and /? ask for the usage, --version for the version; anything
// else is the program's own.
std::optional<CommonOption> commonOption(std::string_view argument);

// How a program shows its usage: `usage`, then the program's name and
// version, then `usageEnd`; each '\n' is the console's line end.
struct CommandUsage {
  std::string_view programName;
  std::string_view usage;
  std::string_view usageEnd;
};

// `text` on `stream`, each '\n' written as the console's line end.
void writeConsoleText(platform::FileHandle stream, std::string_view text);
// One line on `stream`, with the console's line end.
void writeConsoleLine(platform::FileHandle stream, std::string_view line);

// The usage on `stream`.
void writeUsage(platform::FileHandle stream, const CommandUsage& usage, std::string_view version);

// Shows what `option` asks for on the standard output; the status is 0.
int showCommonOption(CommonOption option, const CommandUsage& usage, std::string_view version);

// The program's name, `problem`, then the usage, on the standard error;
// gives commandLineMisused.
int showMisuse(const CommandUsage& usage, std::string_view problem, std::string_view version);

}  // namespace tensor3d
