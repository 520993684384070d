#include "driver/run_driver.hpp"

#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "driver/command_line_texts.hpp"
#include "platform/file_copy.hpp"
#include "platform/platform.hpp"
#include "platform/replaced_file.hpp"
#include "problem_runs/problem_run.hpp"
#include "report/report_echo.hpp"
#include "run/command_skeleton.hpp"
#include "run/interrupts.hpp"
#include "run/process_console.hpp"
#include "run/process_dialogue.hpp"
#include "run/termination.hpp"
#include "textio/buffered_record_sink.hpp"
#include "textio/console_dialogue.hpp"
#include "textio/console_texts.hpp"
#include "textio/free_form_reader.hpp"
#include "textio/handle_byte_source.hpp"
#include "textio/open_file.hpp"

namespace tensor3d {
namespace {

// The two file names, or the failure that ends the run before any file is
// touched.
struct FileNames {
  std::string data;
  std::string results;
};

// The name given on the command line, whole, as the system passed it (the
// limits and the apostrophes of a typed answer are no rules of the command
// line), or else the name typed.
std::variant<std::string, IoFailure> chosenName(const std::optional<std::string>& given,
                                                const FileNameAnswer& answer, int unitNumber) {
  if (!given) return nameToOpen(answer, unitNumber);
  if (given->empty()) {
    return IoFailure{ErrorNumber::FileNameError, unitNumber, platform::fullPath(*given)};
  }
  return *given;
}

std::variant<FileNames, IoFailure> askFileNames(const Console& console, const CommandLine& given) {
  RecordWriter prompts(console.prompts);
  FreeFormReader answers(console.answers, unit::consoleInput, std::string(consoleInputName));
  FileNameAnswer dataAnswer;
  FileNameAnswer resultsAnswer;
  if (!given.dataName) {
    if (auto failure = askFileName(prompts, answers, texts::promptDataFile, dataAnswer)) {
      return *failure;
    }
  }
  if (!given.resultsName) {
    if (auto failure = askFileName(prompts, answers, texts::promptResultsFile, resultsAnswer)) {
      return *failure;
    }
  }
  auto data = chosenName(given.dataName, dataAnswer, unit::dataFile);
  if (auto* failure = std::get_if<IoFailure>(&data)) return std::move(*failure);
  auto results = chosenName(given.resultsName, resultsAnswer, unit::resultsFile);
  if (auto* failure = std::get_if<IoFailure>(&results)) return std::move(*failure);
  return FileNames{std::get<std::string>(std::move(data)),
                   std::get<std::string>(std::move(results))};
}

// An existing results file that is no report of tensor3d holds what a person
// wrote, most often the data file named in the wrong answer: it is kept as
// <name>.bak, replacing an older copy, before the report replaces it. A
// report is replaced as the dialogue promises; an empty file holds nothing.
// One that cannot be read may be anything, and is kept like one that is no
// report: its copy cannot be made.
// Only a results file that will be replaced is copied: one that may not be
// written gives its own diagnostic, untouched. When the copy cannot be made
// whole, or would take the data file's own name, the results file is not
// replaced either, and the run ends as for a results file that may not be
// written.
std::optional<IoFailure> keepWhatIsNoReport(const std::string& resultsName,
                                            const std::string& resultsPath,
                                            platform::FileHandle dataFile) {
  const std::string header = reportHeaderRecord();
  const platform::FileStart start = platform::regularFileStart(resultsName, header.size());
  using Found = platform::FileStart::Found;
  if (start.found == Found::NoRegularFile ||
      (start.found == Found::Read && (start.bytes.empty() || start.bytes == header))) {
    return std::nullopt;
  }
  const platform::OpenResult writable = platform::openExistingForWriting(resultsName);
  if (auto failure = openFailure(writable, unit::resultsFile, resultsPath)) return failure;
  (void)platform::closeFile(writable.handle);
  const std::string copyName = resultsName + ".bak";
  // A link at the copy's name is replaced; only the name itself can be the
  // data file's.
  const bool copyIsDataFile =
      platform::linkedFileName(copyName) == copyName && platform::namesOpenFile(dataFile, copyName);
  if (copyIsDataFile || !platform::copyRegularFile(resultsName, copyName)) {
    return IoFailure{ErrorNumber::AccessDenied, unit::resultsFile, resultsPath};
  }
  return std::nullopt;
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
  if (auto failure = keepWhatIsNoReport(names.results, resultsPath, dataFile.handle())) {
    return control.fail(std::move(*failure)).status;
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

int runSession(const Console& console, const CommandLine& given) {
  RunControl control(console.run);
  auto names = askFileNames(console, given);
  if (auto* failure = std::get_if<IoFailure>(&names)) return control.fail(*failure).status;
  return runFiles(std::get<FileNames>(names), control);
}

int runProgram(std::span<const std::string_view> arguments, std::string_view version) {
  // The report shows values as the analysis sees them: a denormal read from
  // the data file is written as the zero the analysis takes it for.
  const platform::FloatingPointModeScope mode;
  constexpr CommandUsage usage{texts::programName, texts::usage, texts::usageEnd};
  const CommandLine line = readCommandLine(arguments);
  switch (line.request) {
    case CommandLine::Request::Help: return showCommonOption(CommonOption::Help, usage, version);
    case CommandLine::Request::Version:
      return showCommonOption(CommonOption::Version, usage, version);
    case CommandLine::Request::Misused: {
      const std::string_view problem =
          line.misuse == CommandLine::Misuse::ExtraName ? texts::extraName : texts::unknownArgument;
      return showMisuse(usage, std::string(problem) + line.misusedArgument, version);
    }
    case CommandLine::Request::Run: break;
  }
  installInterruptEnd(runInterruptEnd());
  ProcessDialogue dialogue;
  ProcessConsole console(dialogue.answers());
  return runSession(Console{dialogue.prompts(), dialogue.answers(), console}, line);
}

}  // namespace tensor3d
