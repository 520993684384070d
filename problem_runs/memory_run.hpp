// A whole tensor3d run after its dialogue, in memory: data-file bytes in;
// the report, the console output and the exit status out. Nothing touches a
// file or the process's console, and a run leaves nothing behind, so it can
// be called any number of times in one process (the web page, fuzzing).
// It sets the analysis's floating-point mode for its own work and gives the
// caller's back, so it gives what a fresh process gives whatever mode the
// caller keeps.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/problem_analysis.hpp"
#include "problem/decimal_comma_watch.hpp"
#include "problem/problem_data.hpp"
#include "problem_runs/run_settings.hpp"

namespace tensor3d {

struct MemoryRun {
  std::string report;   // the results file's bytes
  std::string console;  // what tensor3d shows after its dialogue: a diagnostic line, the pause
  int status = 0;       // the exit status
  // The read of the data file that ended the run: error number, unit, file,
  // record and the item of the problem being read.
  ProblemRead readFailure;
  // The problem read whole, past where the report stopped (the elastic
  // constants after a singular stop in the first pass), and its analysis,
  // for another presentation of the same run: one read, one analysis.
  ProblemData problem;
  ProblemAnalysis analysis;
  // The failure of that whole read: the report's own, or that of the
  // constants the report never asked for; nothing when all was read.
  ProblemRead problemRead;
  // The data file's lines with a comma between two digits, among those read,
  // and the number written so on each.
  std::vector<CommaNumber> commaNumbers;
};

// The pause, should the eigen-solver not converge, is answered at once, as
// by the end of the answers.
MemoryRun runInMemory(std::string_view dataBytes, const ReportSettings& settings);

}  // namespace tensor3d
