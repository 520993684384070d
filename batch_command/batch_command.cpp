#include "batch_command/batch_command.hpp"

#include <string>
#include <variant>

#include "batch/block_analysis.hpp"
#include "batch/table_run.hpp"
#include "batch_command/batch_options.hpp"
#include "batch_command/command_texts.hpp"
#include "batch_command/console_messages.hpp"
#include "batch_command/handle_table_sink.hpp"
#include "batch_command/progress_line.hpp"
#include "batch_command/table_preparation.hpp"
#include "platform/platform.hpp"
#include "platform/stream_facts.hpp"
#include "textio/handle_byte_source.hpp"

namespace tensor3d::lote {
namespace {

bool isStandardStream(const std::optional<std::string>& name) { return !name || *name == "-"; }

std::string_view openFailureText(platform::OpenFailure failure, bool output) {
  switch (failure) {
    case platform::OpenFailure::NotFound: return output ? texts::folderNotFound : texts::notFound;
    case platform::OpenFailure::AccessDenied: return texts::accessDenied;
    case platform::OpenFailure::BadName: return texts::badName;
    default: break;
  }
  return texts::otherFailure;
}

int misused(std::string_view problem, std::string_view version) {
  sayLine(problem);
  (void)platform::writeAll(platform::standardError(), usageText(version));
  return commandLineMisused;
}

// The run once the options are understood and the input is open.
int analyseTable(const BatchOptions& options, platform::FileHandle input,
                 std::string_view version) {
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
  auto& [start, settings] = std::get<PreparedTable>(prepared);
  platform::FileHandle output = platform::standardOutput();
  const bool named = !isStandardStream(options.outputName);
  const std::string outputName =
      named ? *options.outputName : std::string(texts::standardOutputName);
  if (named) {
    if (platform::namesOpenFile(input, outputName)) return misused(texts::outputIsInput, version);
    const platform::OpenResult opened = platform::openForWriting(outputName);
    if (!opened.handle.isOpen()) {
      sayLine(std::string(texts::outputNotWritten) + outputName +
              std::string(openFailureText(opened.failure, true)));
      return someRowNotAnalysed;
    }
    output = opened.handle;
  }
  HandleTableSink sink(output);
  batch::TableOutcome outcome;
  {
    ProgressLine progress(platform::isTerminal(platform::standardError()),
                          platform::regularFileSize(input));
    const unsigned threads = options.threads > 0 ? options.threads : batch::availableThreads();
    outcome = batch::runTable(std::move(start), source, settings, sink, threads, progress);
  }
  const bool closed = !named || platform::closeFile(output);
  saySummary(outcome.summary, settings.layout.criteria, settings.columns.id.has_value());
  if (source.failed()) sayUnread();
  if (!outcome.written || !closed) {
    sayLine(std::string(texts::outputNotWritten) + outputName + std::string(texts::notStored));
    return someRowNotAnalysed;
  }
  return outcome.summary.failedRows > 0 || source.failed() ? someRowNotAnalysed : everyRowAnalysed;
}

}  // namespace

int runBatchCommand(std::span<const std::string_view> arguments, std::string_view version) {
  const BatchOptions options = readBatchOptions(arguments);
  switch (options.request) {
    case BatchOptions::Request::Help:
      (void)platform::writeAll(platform::standardOutput(), usageText(version));
      return everyRowAnalysed;
    case BatchOptions::Request::Version:
      (void)platform::writeAll(platform::standardOutput(),
                               std::string(texts::programName) + ' ' + std::string(version) +
                                   std::string(platform::consoleLineEnd()));
      return everyRowAnalysed;
    case BatchOptions::Request::Misused: return misused(options.misuse, version);
    case BatchOptions::Request::Run: break;
  }

  if (isStandardStream(options.inputName))
    return analyseTable(options, platform::standardInput(), version);
  const platform::OpenResult opened = platform::openForReading(*options.inputName);
  if (!opened.handle.isOpen()) {
    sayLine(std::string(texts::inputNotOpened) + *options.inputName +
            std::string(openFailureText(opened.failure, false)));
    return someRowNotAnalysed;
  }
  const int status = analyseTable(options, opened.handle, version);
  (void)platform::closeFile(opened.handle);
  return status;
}

}  // namespace tensor3d::lote
