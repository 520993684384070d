#include "driver/run_driver.hpp"

#include <string>
#include <utility>
#include <variant>

#include "driver/problem_run.hpp"
#include "platform/platform.hpp"
#include "run/interrupts.hpp"
#include "run/process_console.hpp"
#include "run/run_control.hpp"
#include "textio/buffered_record_sink.hpp"
#include "textio/console_dialogue.hpp"
#include "textio/console_texts.hpp"
#include "textio/free_form_reader.hpp"
#include "textio/handle_byte_source.hpp"
#include "textio/handle_record_sink.hpp"
#include "textio/open_file.hpp"

namespace tensor3d {
namespace {

// The two file names, or the failure that ends the run before any file is
// touched.
struct FileNames {
  std::string data;
  std::string results;
};

std::variant<FileNames, IoFailure> askFileNames(const Console& console) {
  RecordWriter prompts(console.prompts);
  FreeFormReader answers(console.answers, unit::consoleInput, std::string(consoleInputName));
  FileNameAnswer dataAnswer;
  FileNameAnswer resultsAnswer;
  if (auto failure = askFileName(prompts, answers, texts::promptDataFile, dataAnswer)) {
    return *failure;
  }
  if (auto failure = askFileName(prompts, answers, texts::promptResultsFile, resultsAnswer)) {
    return *failure;
  }
  auto data = nameToOpen(dataAnswer, unit::dataFile);
  if (auto* failure = std::get_if<IoFailure>(&data)) return std::move(*failure);
  auto results = nameToOpen(resultsAnswer, unit::resultsFile);
  if (auto* failure = std::get_if<IoFailure>(&results)) return std::move(*failure);
  return FileNames{std::get<std::string>(std::move(data)),
                   std::get<std::string>(std::move(results))};
}

int runFiles(const FileNames& names, RunControl& control) {
  const std::string dataPath = platform::fullPath(names.data);
  const platform::OpenResult dataOpened = platform::openForReading(names.data);
  if (auto failure = openFailure(dataOpened, unit::dataFile, dataPath)) {
    return control.fail(std::move(*failure)).status;
  }
  OpenFile dataFile(dataOpened);
  const std::string resultsPath = platform::fullPath(names.results);
  // Replacing the data file with its own report would destroy the problem.
  if (platform::namesOpenFile(dataFile.handle(), names.results)) {
    return control.fail({ErrorNumber::OpenFailure, unit::resultsFile, resultsPath}).status;
  }
  const platform::OpenResult resultsOpened = platform::openForWriting(names.results);
  if (auto failure = openFailure(resultsOpened, unit::resultsFile, resultsPath)) {
    return control.fail(std::move(*failure)).status;
  }
  OpenFile resultsFile(resultsOpened);

  HandleByteSource dataBytes(dataFile.handle());
  RecordReader dataRecords(dataBytes);
  ProblemDataReader data(dataRecords, dataPath);
  BufferedRecordSink resultsRecords(resultsFile.handle(), "\r\n", unit::resultsFile, resultsPath);
  control.holdRecords(&resultsRecords);
  const InterruptStore storedOnInterrupt(resultsRecords);
  RecordWriter results(resultsRecords);
  if (const ProblemRun run = runProblem(data, results, control); run.end) return run.end->status;

  if (auto failure = resultsRecords.storeHeld()) return control.fail(std::move(*failure)).status;
  control.holdRecords(nullptr);
  (void)dataFile.close();
  if (!resultsFile.close()) {
    return control.fail({ErrorNumber::WriteError, unit::resultsFile, resultsPath}).status;
  }
  return 0;
}

}  // namespace

int runSession(const Console& console) {
  RunControl control(console.run);
  auto names = askFileNames(console);
  if (auto* failure = std::get_if<IoFailure>(&names)) return control.fail(*failure).status;
  return runFiles(std::get<FileNames>(names), control);
}

int runProgram() {
  platform::setFloatingPointMode();
  installRunTermination();
  HandleRecordSink prompts(platform::standardError(), platform::consoleLineEnd(),
                           unit::consoleOutput, std::string(consoleOutputName));
  HandleByteSource answerBytes(platform::standardInput());
  RecordReader answers(answerBytes);
  ProcessConsole console(answers);
  return runSession(Console{prompts, answers, console});
}

}  // namespace tensor3d
