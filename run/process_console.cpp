#include "run/process_console.hpp"

#include <cstddef>

#include "platform/platform.hpp"

namespace tensor3d {

void ProcessConsole::writeError(std::string_view bytes) {
  (void)platform::writeAll(platform::standardError(), bytes);
}

void ProcessConsole::writeOutput(std::string_view bytes) {
  (void)platform::writeAll(platform::standardOutput(), bytes);
}

std::optional<std::string> ProcessConsole::pauseAnswer() {
  constexpr std::size_t longestCommand = 1024;
  // The end of standard input ends the pause: nothing could ever answer it.
  if (!answers_.nextRecord() || answers_.atRecordEnd()) return std::nullopt;
  std::string command;
  command.reserve(longestCommand);
  while (command.size() < longestCommand && !answers_.atRecordEnd()) {
    command += answers_.current();
    answers_.advance();
  }
  return command;
}

void ProcessConsole::runCommand(const std::string& command) { platform::runCommand(command); }

}  // namespace tensor3d
