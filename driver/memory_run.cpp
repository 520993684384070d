#include "driver/memory_run.hpp"

#include <utility>

#include "driver/problem_run.hpp"
#include "run/memory_console.hpp"
#include "run/run_control.hpp"
#include "textio/memory_streams.hpp"
#include "textio/record_reader.hpp"
#include "textio/record_writer.hpp"

namespace tensor3d {

MemoryRun runInMemory(std::string_view dataBytes, std::string_view dataName) {
  MemoryByteSource bytes(dataBytes);
  RecordReader records(bytes);
  ProblemDataReader data(records, std::string(dataName));
  MemoryRecordSink report("\r\n");
  RecordWriter results(report);
  MemoryConsole console;
  RunControl control(console);
  ProblemRun run = runProblem(data, results, control);
  MemoryRun outcome;
  outcome.report = report.takeBytes();
  outcome.console = console.shown();
  outcome.status = run.end ? run.end->status : 0;
  outcome.readFailure = std::move(run.readFailure);
  return outcome;
}

}  // namespace tensor3d
