#include "textio/termination.hpp"

#include <array>
#include <atomic>
#include <charconv>
#include <cstddef>
#include <string>
#include <utility>

#include "textio/console_texts.hpp"
#include "textio/handle_byte_source.hpp"

namespace tensor3d {
namespace {

std::string_view catalogueText(ErrorNumber number) {
  switch (number) {
    case ErrorNumber::AccessDenied: return texts::accessDeniedText;
    case ErrorNumber::EndOfFile: return texts::endOfFileText;
    case ErrorNumber::FileNotFound: return texts::fileNotFoundText;
    case ErrorNumber::OpenFailure: return texts::openFailureText;
    case ErrorNumber::WriteError: return texts::writeErrorText;
    case ErrorNumber::NoSuchDevice: return texts::noSuchDeviceText;
    case ErrorNumber::FileNameError: return texts::fileNameErrorText;
    case ErrorNumber::SyntaxError: return texts::syntaxErrorText;
    case ErrorNumber::ConversionError: return texts::conversionErrorText;
  }
  return texts::openFailureText;
}

void appendInteger(std::string& out, int value) {
  char digits[16];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, result.ptr);
}

struct InterruptLine {
  std::string text;
  int status;
};

InterruptLine makeInterruptLine(std::string_view event, int status) {
  std::string text(texts::errorPrefix);
  text += texts::interruptNumber;
  text += texts::numberClose;
  text += texts::abortingDueTo;
  text += event;
  text += texts::abortingEvent;
  text += platform::consoleLineEnd();
  return {std::move(text), status};
}

// Formatted before main, so that the interrupt hook only writes ready bytes.
// Indexed by platform::InterruptKind.
const std::array<InterruptLine, 3> interruptLines = {
    makeInterruptLine(texts::controlCEvent, 0),
    makeInterruptLine(texts::controlBreakEvent, 1),
    makeInterruptLine(texts::windowCloseEvent, 2),
};

RecordReader* pauseAnswers = nullptr;

// Read by the interrupt hook, which may run at any moment.
std::atomic<HeldRecords*> heldRecords = nullptr;
static_assert(std::atomic<HeldRecords*>::is_always_lock_free);

const InterruptLine& interruptLine(platform::InterruptKind kind) {
  return interruptLines[static_cast<std::size_t>(kind)];
}

// Runs asynchronously: the held records and one line of preformatted bytes
// are written, then the process ends and the system closes the files.
void onInterrupt(platform::InterruptKind kind) {
  if (HeldRecords* records = heldRecords.load()) records->storeHeldOnInterrupt();
  const InterruptLine& line = interruptLine(kind);
  (void)platform::writeAll(platform::standardError(), line.text);
  platform::exitProcess(line.status);
}

}  // namespace

ErrorNumber openErrorNumber(platform::OpenFailure failure) {
  switch (failure) {
    case platform::OpenFailure::NotFound: return ErrorNumber::FileNotFound;
    case platform::OpenFailure::AccessDenied: return ErrorNumber::AccessDenied;
    case platform::OpenFailure::BadName: return ErrorNumber::FileNameError;
    case platform::OpenFailure::NoDevice: return ErrorNumber::NoSuchDevice;
    case platform::OpenFailure::None:
    case platform::OpenFailure::Exists:
    case platform::OpenFailure::Other: break;
  }
  return ErrorNumber::OpenFailure;
}

[[noreturn]] void failRun(ErrorNumber number, int unitNumber, std::string_view fileName) {
  storeHeldRecords();
  const int status = static_cast<int>(number);
  std::string line(texts::severePrefix);
  appendInteger(line, status);
  line += texts::numberClose;
  line += catalogueText(number);
  line += texts::unitCaption;
  appendInteger(line, unitNumber);
  line += texts::fileCaption;
  line += fileName;
  line += platform::consoleLineEnd();
  // The run ends whether or not the console takes the line.
  (void)platform::writeAll(platform::standardError(), line);
  throw RunEnded{status};
}

void installRunTermination() { platform::installInterruptHandler(onInterrupt); }

std::string_view interruptDiagnostic(platform::InterruptKind kind) {
  return interruptLine(kind).text;
}

int interruptExitStatus(platform::InterruptKind kind) { return interruptLine(kind).status; }

void holdRecordsUntilEnd(HeldRecords* records) {
  const platform::InterruptGuard guard;
  heldRecords.store(records);
}

void storeHeldRecords() {
  if (HeldRecords* records = heldRecords.load()) records->storeHeld();
}

[[noreturn]] void orderlyExit(int status) {
  storeHeldRecords();
  throw RunEnded{status};
}

// The report is stored before a person is waited for, who may end the
// process in ways no program sees; console writes are never held back.
void pause(std::string_view message) {
  constexpr std::size_t longestCommand = 1024;
  storeHeldRecords();
  std::string shown(message);
  shown += '\n';
  RecordReader& answers = pauseAnswers != nullptr ? *pauseAnswers : consoleInput();
  std::string command;
  command.reserve(longestCommand);
  for (;;) {
    (void)platform::writeAll(platform::standardOutput(), shown);
    // The end of standard input ends the pause: nothing could ever answer it.
    if (!answers.nextRecord() || answers.atRecordEnd()) return;
    // The rest of a longer line is passed over by the next answer's read.
    command.clear();
    while (command.size() < longestCommand && !answers.atRecordEnd()) {
      command += answers.current();
      answers.advance();
    }
    platform::runCommand(command);
  }
}

void setPauseAnswers(RecordReader* answers) { pauseAnswers = answers; }

}  // namespace tensor3d
