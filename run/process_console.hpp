// The process's own console: standard error and output, the answers typed on
// standard input, the system's command interpreter.
#pragma once

#include "run/run_console.hpp"
#include "textio/record_reader.hpp"

namespace tensor3d {

class ProcessConsole final : public RunConsole {
 public:
  // `answers` are the records of standard input that the dialogue reads too,
  // so that neither reads ahead of the other.
  explicit ProcessConsole(RecordReader& answers) : answers_(answers) {}

  // The console takes what it can; the run goes on whatever it refuses.
  void writeError(std::string_view bytes) override;
  void writeOutput(std::string_view bytes) override;
  // A command is the first 1024 bytes of a line; the rest of a longer line is
  // passed over by the next answer's read.
  std::optional<std::string> pauseAnswer() override;
  void runCommand(const std::string& command) override;

 private:
  RecordReader& answers_;
};

}  // namespace tensor3d
