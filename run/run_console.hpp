// The console as run control uses it: the error stream for diagnostics, the
// output stream and the answers of the pause, the command interpreter.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tensor3d {

class RunConsole {
 public:
  virtual ~RunConsole() = default;
  virtual void writeError(std::string_view bytes) = 0;
  virtual void writeOutput(std::string_view bytes) = 0;
  // The next answer to the pause: the command it names, or nothing for an
  // empty line or the end of the answers, which end the pause.
  virtual std::optional<std::string> pauseAnswer() = 0;
  virtual void runCommand(const std::string& command) = 0;
};

}  // namespace tensor3d
