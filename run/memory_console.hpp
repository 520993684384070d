// A console in memory: what the run shows is kept in order, error and output
// streams alike, and the pause is answered at once, as by the end of the
// answers.
#pragma once

#include <string>

#include "run/run_console.hpp"

namespace tensor3d {

class MemoryConsole final : public RunConsole {
 public:
  void writeError(std::string_view bytes) override { shown_ += bytes; }
  void writeOutput(std::string_view bytes) override { shown_ += bytes; }
  std::optional<std::string> pauseAnswer() override { return std::nullopt; }
  void runCommand(const std::string&) override {}

  [[nodiscard]] const std::string& shown() const { return shown_; }

 private:
  std::string shown_;
};

}  // namespace tensor3d
