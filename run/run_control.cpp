#include "run/run_control.hpp"

#include <string>
#include <utility>

#include "run/diagnostic_line.hpp"

namespace tensor3d {

// A stream that refused its records holds none from then on.
std::optional<IoFailure> RunControl::storeHeld() {
  if (held_ == nullptr) return std::nullopt;
  std::optional<IoFailure> refused = held_->storeHeld();
  if (refused) held_ = nullptr;
  return refused;
}

RunEnd RunControl::fail(IoFailure failure) {
  if (std::optional<IoFailure> refused = storeHeld()) failure = std::move(*refused);
  console_.writeError(diagnosticLine(failure));
  const int status = static_cast<int>(failure.number);
  return {status, std::move(failure)};
}

RunEnd RunControl::end(int status) {
  if (std::optional<IoFailure> refused = storeHeld()) return fail(std::move(*refused));
  return {status, std::nullopt};
}

// The report is stored before a person is waited for, who may end the
// process in ways no program sees; console writes are never held back.
std::optional<RunEnd> RunControl::pause(std::string_view message) {
  if (std::optional<IoFailure> refused = storeHeld()) return fail(std::move(*refused));
  std::string shown(message);
  shown += '\n';
  for (;;) {
    console_.writeOutput(shown);
    const std::optional<std::string> command = console_.pauseAnswer();
    if (!command) return std::nullopt;
    console_.runCommand(*command);
  }
}

}  // namespace tensor3d
