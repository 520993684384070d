/*
 * Runs the report wholly in memory. runInMemory feeds the data bytes through a decimal-comma watch
 * and a record reader into the problem reader, and writes the report to a memory sink whose
 * records end in CR LF. After runProblem, it copies the report, console, status, problem and
 * analysis into a MemoryRun. readTheRest then finishes the read where the report stopped.
 */
#include "problem_runs/memory_run.hpp"

#include <utility>

#include "platform/platform.hpp"
#include "problem/decimal_comma_watch.hpp"
#include "problem_runs/problem_run.hpp"
#include "run/memory_console.hpp"
#include "run/termination.hpp"
#include "textio/memory_streams.hpp"
#include "textio/record_reader.hpp"
#include "textio/record_writer.hpp"

namespace tensor3d {
namespace {

// A run that ended without a read failure before the constants were read
// stopped at a singular case of its first pass; the read goes on from there.
void readTheRest(ProblemDataReader& data, MemoryRun& outcome) {
  // The report's own read failure, if there is one, stands as the whole read's failure. The
  // constants are read here only when there is none, the kind converts by Hooke's law, and the
  // conversion is still missing.
  outcome.problemRead = outcome.readFailure;
  if (outcome.problemRead || !convertsByHooke(outcome.problem.kind) ||
      outcome.analysis.conversion) {
    return;
  }
  outcome.problemRead = data.readElasticConstants(outcome.problem);
  if (!outcome.problemRead) addConversion(outcome.analysis, outcome.problem);
}

}  // namespace

MemoryRun runInMemory(std::string_view dataBytes, const ReportSettings& settings) {
  // Declared first, so its mode covers every later step, readTheRest included, and is given back
  // only on return.
  const platform::FloatingPointModeScope mode;
  MemoryByteSource bytes(dataBytes);
  DecimalCommaWatch watched(bytes);
  RecordReader records(watched);
  ProblemDataReader data(records, settings.dataName);
  MemoryRecordSink report("\r\n");
  RecordWriter results(report);
  MemoryConsole console;
  RunControl control(console);
  ProblemRun run = runProblem(data, results, control);
  MemoryRun outcome;
  outcome.report = report.takeBytes();
  outcome.console = console.shown();
  // A run with no end ran to its last pass, and that gives status 0.
  outcome.status = run.end ? run.end->status : 0;
  outcome.readFailure = std::move(run.readFailure);
  outcome.problem = run.problem;
  outcome.analysis = run.analysis;
  // This must follow the copies of problem and analysis, because it reads into outcome's copies,
  // not run's.
  readTheRest(data, outcome);
  // Taken last, so that lines read by readTheRest are counted among the comma numbers.
  outcome.commaNumbers = watched.numbers();
  return outcome;
}

}  // namespace tensor3d
