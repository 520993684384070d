#include "run/termination.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "platform/platform.hpp"
#include "run/diagnostic_line.hpp"
#include "run/interrupts.hpp"
#include "run/process_console.hpp"
#include "run/run_texts.hpp"
#include "tests/support/memory_streams.hpp"
#include "tests/support/results_file.hpp"
#include "textio/buffered_record_sink.hpp"

namespace tensor3d {
namespace {

std::string consoleLine(std::string_view text) {
  return std::string(text) + std::string(platform::consoleLineEnd());
}

// The console streams in the order the run shows them, "E:" for the error
// stream and "O:" for the output stream; the pause's answers and commands go
// to a process console over `answers`.
class RecordingConsole final : public RunConsole {
 public:
  explicit RecordingConsole(std::string answers = "") : answers_(std::move(answers)) {}
  void writeError(std::string_view bytes) override { shown += "E:" + std::string(bytes); }
  void writeOutput(std::string_view bytes) override { shown += "O:" + std::string(bytes); }
  std::optional<std::string> pauseAnswer() override { return process_.pauseAnswer(); }
  void runCommand(const std::string& command) override { process_.runCommand(command); }

  std::string shown;

 private:
  testing::TextRecords answers_;
  ProcessConsole process_{answers_};
};

// Held records that log each store; a refusing stream gives error 38 on
// the results file.
class LoggingHeldRecords final : public HeldRecords {
 public:
  explicit LoggingHeldRecords(RecordingConsole& console, bool refuse = false)
      : console_(console), refuse_(refuse) {}
  std::optional<IoFailure> storeHeld() override {
    console_.shown += "[stored]";
    if (!refuse_) return std::nullopt;
    return IoFailure{ErrorNumber::WriteError, unit::resultsFile, "/r.txt"};
  }
  void storeHeldOnInterrupt() noexcept override {}

 private:
  RecordingConsole& console_;
  bool refuse_;
};

struct FailureCase {
  ErrorNumber number;
  int unitNumber;
  std::string_view fileName;
  std::string_view line;
};

TEST(RunControl, FailureShowsItsDiagnosticAndEndsWithTheErrorNumber) {
  const FailureCase cases[] = {
      {ErrorNumber::FileNotFound, unit::dataFile, "/x/y",
       "quvelo: severe (29): file not found, unit 1, file /x/y"},
      {ErrorNumber::AccessDenied, unit::resultsFile, "C:\\trabajo\\r.txt",
       "quvelo: severe (9): permission to access file denied, unit 2, file C:\\trabajo\\r.txt"},
      {ErrorNumber::EndOfFile, unit::consoleInput, consoleInputName,
       "quvelo: severe (24): end-of-file during read, unit -4, file CONIN$"},
      {ErrorNumber::OpenFailure, unit::dataFile, "/d",
       "quvelo: severe (30): open failure, unit 1, file /d"},
      {ErrorNumber::WriteError, unit::consoleOutput, consoleOutputName,
       "quvelo: severe (38): error during write, unit 0, file CONOUT$"},
      {ErrorNumber::NoSuchDevice, unit::dataFile, "Q:\\d",
       "quvelo: severe (42): no such device, unit 1, file Q:\\d"},
      {ErrorNumber::FileNameError, unit::resultsFile, "",
       "quvelo: severe (43): file name specification error, unit 2, file "},
      {ErrorNumber::SyntaxError, unit::dataFile, "/datos 1.txt",
       "quvelo: severe (59): list-directed I/O syntax error, unit 1, file /datos 1.txt"},
      {ErrorNumber::ConversionError, unit::dataFile, "/d\xED",
       "quvelo: severe (64): input conversion error, unit 1, file /d\xED"},
  };
  for (const FailureCase& test : cases) {
    RecordingConsole console;
    RunControl control(console);
    const RunEnd end = control.fail({test.number, test.unitNumber, std::string(test.fileName)});
    EXPECT_EQ(console.shown, "E:" + consoleLine(test.line));
    EXPECT_EQ(end.status, static_cast<int>(test.number)) << test.line;
    ASSERT_TRUE(end.failure.has_value());
    EXPECT_EQ(end.failure->fileName, test.fileName);
  }
}

TEST(RunControl, DiagnosticLineEndsTheSystemsWay) {
#ifdef _WIN32
  constexpr std::string_view lineEnd = "\r\n";
#else
  constexpr std::string_view lineEnd = "\n";
#endif
  EXPECT_EQ(diagnosticLine({ErrorNumber::FileNotFound, unit::dataFile, "/x/y"}),
            "quvelo: severe (29): file not found, unit 1, file /x/y" + std::string(lineEnd));
}

TEST(RunControl, AnEndShowsNothingAndKeepsItsStatus) {
  for (const int expected : {0, 3}) {
    RecordingConsole console;
    RunControl control(console);
    const RunEnd end = control.end(expected);
    EXPECT_EQ(console.shown, "");
    EXPECT_EQ(end.status, expected);
    EXPECT_FALSE(end.failure.has_value());
  }
}

// Every end and the pause store the held records before anything is shown;
// a stream that refuses them ends the run with its write error instead, and
// is not asked again.
TEST(RunControl, HeldRecordsAreStoredFirstAndARefusalTakesThePlaceOfTheEnd) {
  RecordingConsole console;
  RunControl control(console);
  LoggingHeldRecords held(console);
  control.holdRecords(&held);
  EXPECT_EQ(control.fail({ErrorNumber::EndOfFile, unit::dataFile, "/d"}).status, 24);
  EXPECT_EQ(console.shown.rfind("[stored]E:quvelo: severe (24)", 0), 0u) << console.shown;
  console.shown.clear();
  EXPECT_EQ(control.end(0).status, 0);
  EXPECT_EQ(console.shown, "[stored]");
  console.shown.clear();
  EXPECT_FALSE(control.pause(texts::jacobiLimit).has_value());
  EXPECT_EQ(console.shown, "[stored]O:too many iterations in jacobi\n");

  for (const bool pausing : {false, true}) {
    RecordingConsole refused;
    RunControl refusing(refused);
    LoggingHeldRecords refusingHeld(refused, true);
    refusing.holdRecords(&refusingHeld);
    const RunEnd end = pausing ? *refusing.pause(texts::jacobiLimit) : refusing.end(0);
    EXPECT_EQ(end.status, 38);
    EXPECT_EQ(refused.shown,
              "[stored]E:" + consoleLine("quvelo: severe (38): error during write, unit 2, "
                                         "file /r.txt"));
    EXPECT_EQ(refusing.end(0).status, 0);
  }
}

#ifndef _WIN32
// Each event's diagnostic line and exit status, and the signal that stands
// for the event.
struct InterruptCase {
  std::string_view line;
  int status;
  int signalNumber;
};

const InterruptCase interruptCases[] = {
    {"quvelo: error (200): program aborting due to control-C event", 0, SIGINT},
    {"quvelo: error (200): program aborting due to control-BREAK event", 1, SIGQUIT},
    {"quvelo: error (200): program aborting due to window-CLOSE event", 2, SIGHUP},
};
#endif

TEST(InterruptDeathTest, SignalEndsTheProcessWithTheEventsLineAndStatus) {
#ifdef _WIN32
  GTEST_SKIP() << "a console event reaches every process of the console, the test runner too; "
                  "the program's end-to-end tests send them";
#else
  for (const InterruptCase& test : interruptCases) {
    std::string pattern = "^";
    for (const char c : test.line) {
      if (c == '(' || c == ')') pattern += '\\';
      pattern += c;
    }
    pattern += "\n$";
    EXPECT_EXIT(
        {
          installInterruptEnd(runInterruptEnd());
          std::raise(test.signalNumber);
        },
        ::testing::ExitedWithCode(test.status), pattern)
        << test.line;
  }
#endif
}

// Whether standard error showed exactly the line of an event, made only when
// the child's output is matched, in the parent.
class ShownLine final : public ::testing::MatcherInterface<const std::string&> {
 public:
  explicit ShownLine(std::size_t kind) : kind_(kind) {}
  bool MatchAndExplain(const std::string& shown,
                       ::testing::MatchResultListener* /*listener*/) const override {
    return shown == runInterruptEnd().lines[kind_];
  }
  void DescribeTo(std::ostream* os) const override { *os << "is the event's line"; }

 private:
  std::size_t kind_;
};

// A signal that comes as the process ends, after main has returned and while
// the static objects are destroyed, still ends it with the event's whole line.
// The signal is raised by a function registered before anything the hook reads
// was made, so it runs after all of that would have been destroyed; what the
// test expects is made only in the parent, once the child has ended, so that
// nothing the hook reads was made before the child forked.
TEST(InterruptDeathTest, SignalWhileTheProcessEndsShowsTheWholeLine) {
#ifdef _WIN32
  GTEST_SKIP() << "a console event reaches every process of the console, the test runner too; "
                  "the program's end-to-end tests send them";
#else
  constexpr auto windowClose = static_cast<std::size_t>(platform::InterruptKind::WindowClose);
  EXPECT_EXIT(
      {
        std::atexit([] { std::raise(SIGHUP); });
        installInterruptEnd(runInterruptEnd());
        std::exit(5);
      },
      [](int status) {
        return WIFEXITED(status) && WEXITSTATUS(status) == runInterruptEnd().statuses[windowClose];
      },
      ::testing::MakeMatcher(new ShownLine(windowClose)));
#endif
}

// An interrupt stores the records the run holds, whole and once, and ends
// the run even while a pause command runs.
TEST(InterruptDeathTest, ControlCStoresTheHeldRecordsAndEndsTheRunDuringAPauseCommand) {
#ifdef _WIN32
  GTEST_SKIP() << "a console event reaches every process of the console, the test runner too; "
                  "the program's end-to-end tests send them";
#else
  testing::TempDirectory directory;
  const std::string path = (directory.path() / "resultados.txt").string();
  EXPECT_EXIT(
      {
        installInterruptEnd(runInterruptEnd());
        BufferedRecordSink sink(platform::openForWriting(path).handle, "\r\n", unit::resultsFile,
                                path);
        const InterruptStore storedOnInterrupt(sink);
        (void)sink.putRecord("uno");
        (void)sink.storeHeld();
        (void)sink.putRecord("dos");
        std::raise(SIGINT);
      },
      ::testing::ExitedWithCode(0), "control-C event");
  EXPECT_EQ(testing::contentsOf(path), "uno\r\ndos\r\n");

  EXPECT_EXIT(
      {
        installInterruptEnd(runInterruptEnd());
        platform::runCommand("kill -INT $PPID; sleep 1");
        ::_exit(5);
      },
      ::testing::ExitedWithCode(0), "control-C event");
#endif
}

// One run through the three ways a pause ends: a command and then an empty
// line, a line that holds only a carriage return, and the end of the input.
TEST(Pause, RunsCommandsUntilAnEmptyLineOrTheEndOfTheAnswers) {
  testing::TempDirectory directory;
  const std::string mark = (directory.path() / "mark.txt").string();
  RecordingConsole console("echo hecho> \"" + mark + "\"\n\n\r\n");
  RunControl control(console);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(control.pause(texts::jacobiLimit).has_value());
  EXPECT_EQ(console.shown,
            "O:too many iterations in jacobi\n"
            "O:too many iterations in jacobi\n"
            "O:too many iterations in jacobi\n"
            "O:too many iterations in jacobi\n");
  EXPECT_EQ(testing::contentsOf(mark).substr(0, 5), "hecho");
}

// An empty line ends the pause and leaves the lines after it to the dialogue.
TEST(Pause, AnEmptyLineLeavesTheLinesAfterIt) {
  testing::TextRecords answers("\r\nsiguiente\n");
  ProcessConsole console(answers);
  EXPECT_FALSE(console.pauseAnswer().has_value());
  ASSERT_TRUE(answers.nextRecord());
  std::string next;
  for (; !answers.atRecordEnd(); answers.advance()) next += answers.current();
  EXPECT_EQ(next, "siguiente");
  EXPECT_FALSE(answers.nextRecord());
}

// A line longer than a command runs as its first 1024 bytes; the rest of it
// is passed over, not run as a command of its own.
TEST(Pause, ALongLineRunsItsFirstBytesAsTheCommand) {
  constexpr std::size_t longestCommand = 1024;
  std::string command = "echo hecho ";
  command.resize(longestCommand, '#');
  testing::TextRecords answers(command + "echo no\n\nsiguiente\n");
  ProcessConsole console(answers);
  EXPECT_EQ(console.pauseAnswer(), command);
  EXPECT_FALSE(console.pauseAnswer().has_value());
  ASSERT_TRUE(answers.nextRecord());
  EXPECT_EQ(answers.current(), 's');
}

}  // namespace
}  // namespace tensor3d
