// Every way a run ends or pauses, as the run's own object: the layers below
// return their failures, and the run hands them here. Nothing ends the
// process: each end comes back as a value for the run to return.
#pragma once

#include <optional>
#include <string_view>

#include "run/run_console.hpp"
#include "textio/held_records.hpp"
#include "textio/io_failure.hpp"

namespace tensor3d {

// The exit status a run ends with, and the failure that ended it, if any.
struct RunEnd {
  int status = 0;
  std::optional<IoFailure> failure;
};

class RunControl {
 public:
  explicit RunControl(RunConsole& console) : console_(console) {}

  // The records that every end of the run and the pause store first;
  // nullptr when no stream holds any.
  void holdRecords(HeldRecords* records) { held_ = records; }

  // Stores the held records first (a refusal ends the run with that write
  // error instead), then shows the diagnostic line of `failure` on the error
  // stream; the status is the error number.
  RunEnd fail(IoFailure failure);

  // Ends the run with `status` and nothing on the console, once the held
  // records are stored.
  RunEnd end(int status);

  // Stores the held records, shows `message` on the output stream and waits
  // for an empty line; any other answer runs as a command and the message is
  // shown again. The end of the answers ends the pause. Gives the end of the
  // run when the records could not be stored.
  [[nodiscard]] std::optional<RunEnd> pause(std::string_view message);

 private:
  std::optional<IoFailure> storeHeld();

  RunConsole& console_;
  HeldRecords* held_ = nullptr;
};

}  // namespace tensor3d
