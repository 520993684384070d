// The report of one problem, from its header record to the last pass: each
// item read is echoed before the next is read, and each pass is analysed
// whole, then written.
#pragma once

#include <optional>

#include "problem/problem_data.hpp"
#include "run/run_control.hpp"
#include "textio/record_writer.hpp"

namespace tensor3d {

struct ProblemRun {
  // Empty when the problem ran to its last pass; the end of the run
  // otherwise (a failure, or the singular-matrix stop).
  std::optional<RunEnd> end;
  // The read of the data file that ended the run, if one did.
  ProblemRead readFailure;
};

ProblemRun runProblem(ProblemDataReader& data, RecordWriter& results, RunControl& control);

}  // namespace tensor3d
