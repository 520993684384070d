#include "batch_command/batch_command.hpp"

#include <string>
#include <variant>

#include "batch/block_analysis.hpp"
#include "batch/table_run.hpp"
#include "batch_command/batch_options.hpp"
#include "batch_command/command_texts.hpp"
#include "batch_command/console_messages.hpp"
#include "batch_command/progress_line.hpp"
#include "batch_command/table_output.hpp"
#include "batch_command/table_preparation.hpp"
#include "platform/platform.hpp"
#include "platform/stream_facts.hpp"
#include "run/command_skeleton.hpp"
#include "run/interrupts.hpp"
#include "textio/handle_byte_source.hpp"
#include "textio/number_fields.hpp"

namespace tensor3d::lote {
namespace {

bool isStandardStream(const std::optional<std::string>& name) { return !name || *name == "-"; }

std::string_view openFailureText(platform::OpenFailure failure) {
  switch (failure) {
    case platform::OpenFailure::NotFound: return texts::notFound;
    case platform::OpenFailure::AccessDenied: return texts::accessDenied;
    case platform::OpenFailure::BadName: return texts::badName;
    default: break;
  }
  return texts::otherFailure;
}

std::string_view outputFailureText(OutputFailure failure) {
  switch (failure) {
    case OutputFailure::FolderNotFound: return texts::folderNotFound;
    case OutputFailure::AccessDenied: return texts::accessDenied;
    case OutputFailure::IsFolder: return texts::isFolder;
    case OutputFailure::BadName: return texts::badName;
    case OutputFailure::NoReader: return texts::noReader;
    case OutputFailure::Full: return texts::diskFull;
    case OutputFailure::ReaderGone: return texts::readerGone;
    case OutputFailure::Closed: return texts::outputClosed;
    case OutputFailure::NotReplaced: return texts::notReplaced;
    case OutputFailure::None:
    case OutputFailure::NotStored: break;
  }
  return texts::notStored;
}

void sayNotWritten(const std::string& outputName, std::string_view reason, bool fileKept) {
  std::string line(texts::outputNotWritten);
  line += outputName;
  line += reason;
  if (fileKept) line += texts::fileUnchanged;
  sayLine(line);
}

// Whatever the signal, a file being replaced is left as it was (the platform
// removes the temporary file first), which the one line says.
InterruptEnd batchInterruptEnd() {
  std::string line(texts::messagePrefix);
  line += texts::interrupted;
  line += platform::consoleLineEnd();
  return InterruptEnd{{line, line, line},
                      {someRowNotAnalysed, someRowNotAnalysed, someRowNotAnalysed}};
}

constexpr CommandUsage usage{texts::programName, texts::usage, texts::usageEnd};

// The problem as every message of the command shows it (escaped), then the
// usage.
int misused(std::string_view problem, std::string_view version) {
  sayLine(problem);
  writeUsage(platform::standardError(), usage, version);
  return commandLineMisused;
}

// Threads beyond those the machine runs at once would only hold more blocks
// in memory.
unsigned threadsToUse(const BatchOptions& options) {
  const unsigned available = batch::availableThreads();
  if (options.threads == 0) return available;
  if (options.threads <= available) return options.threads;
  std::string note(texts::threadsUsed);
  appendInteger(note, available);
  note += texts::threadsReduced;
  sayLine(note);
  return available;
}

// The run once the options are understood and the input is open.
int analyseTable(const BatchOptions& options, platform::FileHandle input,
                 std::string_view version) {
  const bool named = !isStandardStream(options.outputName);
  const std::string outputName =
      named ? *options.outputName : std::string(texts::standardOutputName);
  // The output may not be the input, however it is reached: it would read
  // what it writes.
  if (named ? platform::namesOpenFile(input, outputName)
            : platform::sameRegularFile(input, platform::standardOutput())) {
    return misused(texts::outputIsInput, version);
  }
  TableOutput output(named ? options.outputName : std::nullopt);
  if (output.failure() != OutputFailure::None) {
    sayNotWritten(outputName, outputFailureText(output.failure()), false);
    return someRowNotAnalysed;
  }
  HandleByteSource source(input);
  const std::string inputName = isStandardStream(options.inputName)
                                    ? std::string(texts::standardInputName)
                                    : *options.inputName;
  const auto sayUnread = [&] {
    sayLine(std::string(texts::inputNotRead) + inputName + std::string(texts::readFailed));
  };
  auto prepared = prepareTable(options, source);
  if (source.failed()) {
    sayUnread();
    return someRowNotAnalysed;
  }
  if (const auto* problem = std::get_if<std::string>(&prepared)) return misused(*problem, version);
  auto& [start, settings, note] = std::get<PreparedTable>(prepared);
  if (!note.empty()) sayLine(note);
  const unsigned threads = threadsToUse(options);
  batch::TableOutcome outcome;
  {
    ProgressLine progress(platform::isTerminal(platform::standardError()),
                          platform::regularFileSize(input));
    outcome = batch::runTable(std::move(start), source, settings, output, threads, progress);
  }
  const OutputFailure failure = output.finish(!source.failed());
  if (source.failed()) {
    // What was read went to standard output already; a named file stays as it was.
    if (output.replacesFile()) {
      sayUnread();
      sayNotWritten(outputName, {}, true);
    } else {
      saySummary(outcome.summary, settings.layout.criteria, settings.columns.id.has_value());
      sayLine(std::string(texts::inputNotRead) + inputName + std::string(texts::readFailed) +
              std::string(texts::resultsUpToLastRow));
    }
    return someRowNotAnalysed;
  }
  if (failure != OutputFailure::None) {
    sayNotWritten(outputName, outputFailureText(failure), output.replacesFile());
    return someRowNotAnalysed;
  }
  saySummary(outcome.summary, settings.layout.criteria, settings.columns.id.has_value());
  return outcome.summary.failedRows > 0 ? someRowNotAnalysed : everyRowAnalysed;
}

}  // namespace

int runBatchCommand(std::span<const std::string_view> arguments, std::string_view version) {
  installInterruptEnd(batchInterruptEnd());
  const BatchOptions options = readBatchOptions(arguments);
  switch (options.request) {
    case BatchOptions::Request::Help: return showCommonOption(CommonOption::Help, usage, version);
    case BatchOptions::Request::Version:
      return showCommonOption(CommonOption::Version, usage, version);
    case BatchOptions::Request::Misused: return misused(options.misuse, version);
    case BatchOptions::Request::Run: break;
  }

  // A closed standard output would be taken by the first file opened.
  if (isStandardStream(options.outputName) && !platform::isOpenStream(platform::standardOutput())) {
    sayNotWritten(std::string(texts::standardOutputName), texts::outputClosed, false);
    return someRowNotAnalysed;
  }
  if (isStandardStream(options.inputName))
    return analyseTable(options, platform::standardInput(), version);
  const platform::OpenResult opened = platform::openForReading(*options.inputName);
  if (!opened.handle.isOpen()) {
    sayLine(std::string(texts::inputNotOpened) + *options.inputName +
            std::string(openFailureText(opened.failure)));
    return someRowNotAnalysed;
  }
  const int status = analyseTable(options, opened.handle, version);
  (void)platform::closeFile(opened.handle);
  return status;
}

}  // namespace tensor3d::lote
