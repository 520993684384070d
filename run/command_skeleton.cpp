#include "run/command_skeleton.hpp"

#include <string>

namespace tensor3d {

std::optional<CommonOption> commonOption(std::string_view argument) {
  if (argument == "-h" || argument == "--help" || argument == "/?") return CommonOption::Help;
  if (argument == "--version") return CommonOption::Version;
  return std::nullopt;
}

void writeConsoleText(platform::FileHandle stream, std::string_view text) {
  std::string bytes;
  for (const char c : text) {
    if (c == '\n') {
      bytes += platform::consoleLineEnd();
    } else {
      bytes += c;
    }
  }
  (void)platform::writeAll(stream, bytes);
}

void writeConsoleLine(platform::FileHandle stream, std::string_view line) {
  std::string bytes(line);
  bytes += platform::consoleLineEnd();
  (void)platform::writeAll(stream, bytes);
}

void writeUsage(platform::FileHandle stream, const CommandUsage& usage, std::string_view version) {
  std::string text(usage.usage);
  text += usage.programName;
  text += ' ';
  text += version;
  text += usage.usageEnd;
  writeConsoleText(stream, text);
}

int showCommonOption(CommonOption option, const CommandUsage& usage, std::string_view version) {
  if (option == CommonOption::Help) {
    writeUsage(platform::standardOutput(), usage, version);
  } else {
    writeConsoleLine(platform::standardOutput(),
                     std::string(usage.programName) + ' ' + std::string(version));
  }
  return 0;
}

int showMisuse(const CommandUsage& usage, std::string_view problem, std::string_view version) {
  writeConsoleLine(platform::standardError(),
                   std::string(usage.programName) + ": " + std::string(problem));
  writeUsage(platform::standardError(), usage, version);
  return commandLineMisused;
}

}  // namespace tensor3d
