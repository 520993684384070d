// The report of one problem, from its header record to the last pass: each
// item read is echoed before the next is read, and each pass is analysed
// whole, then written. The run keeps the problem as far as it was read and
// its analysis as far as it went.
#pragma once

#include <optional>

#include "analysis/problem_analysis.hpp"
#include "problem/problem_data.hpp"
#include "run/termination.hpp"
#include "textio/record_writer.hpp"

namespace tensor3d {

struct ProblemRun {
  // Empty when the problem ran to its last pass; the end of the run
  // otherwise (a failure, or the singular-matrix stop).
  std::optional<RunEnd> end;
  // The read of the data file that ended the run, if one did.
  ProblemRead readFailure;
  ProblemData problem;
  // The first pass once the direction list is read; with the conversion and
  // the second pass once the elastic constants are.
  ProblemAnalysis analysis;
};

ProblemRun runProblem(ProblemDataReader& data, RecordWriter& results, RunControl& control);

}  // namespace tensor3d
