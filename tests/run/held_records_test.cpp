// Run control over a real results file: every end of the run, the pause and
// an interrupt store the records the file's sink holds.
#include <gtest/gtest.h>

#include <csignal>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "run/interrupts.hpp"
#include "run/run_control.hpp"
#include "tests/support/temp_directory.hpp"
#include "textio/buffered_record_sink.hpp"

namespace tensor3d {
namespace {

constexpr std::string_view lineEnd = "\r\n";

std::string contentsOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Shows nothing and answers nothing, but tells what the results file held
// when the pause first asked for an answer.
class FileAtFirstAnswer final : public RunConsole {
 public:
  explicit FileAtFirstAnswer(std::string path) : path_(std::move(path)) {}
  void writeError(std::string_view) override {}
  void writeOutput(std::string_view) override {}
  std::optional<std::string> pauseAnswer() override {
    if (!seen) seen = contentsOf(path_);
    return std::nullopt;
  }
  void runCommand(const std::string&) override {}
  std::optional<std::string> seen;

 private:
  std::string path_;
};

class HeldRecordsTest : public ::testing::Test {
 protected:
  platform::FileHandle openForWriting() {
    const platform::OpenResult opened = platform::openForWriting(path_);
    EXPECT_EQ(opened.failure, platform::OpenFailure::None);
    return opened.handle;
  }

  testing::TempDirectory directory_;
  std::string path_ = (directory_.path() / "resultados.txt").string();
};

TEST_F(HeldRecordsTest, EveryEndOfTheRunAndThePauseStoreTheHeldRecordsFirst) {
  const std::string record = " uno";
  const std::string stored = record + std::string(lineEnd);
  for (const bool failing : {true, false}) {
    const platform::FileHandle file = openForWriting();
    {
      BufferedRecordSink sink(file, lineEnd, unit::resultsFile, path_);
      FileAtFirstAnswer console(path_);
      RunControl control(console);
      control.holdRecords(&sink);
      EXPECT_FALSE(sink.putRecord(record));
      const RunEnd end = failing ? control.fail({ErrorNumber::EndOfFile, unit::dataFile, "datos"})
                                 : control.end(0);
      EXPECT_EQ(end.status, failing ? 24 : 0);
      EXPECT_EQ(contentsOf(path_), stored) << (failing ? "a read failure" : "an end");
    }
    EXPECT_TRUE(platform::closeFile(file));
  }

  const platform::FileHandle file = openForWriting();
  {
    BufferedRecordSink sink(file, lineEnd, unit::resultsFile, path_);
    FileAtFirstAnswer console(path_);
    RunControl control(console);
    control.holdRecords(&sink);
    EXPECT_FALSE(sink.putRecord(record));
    EXPECT_FALSE(control.pause("pausa").has_value());
    EXPECT_EQ(console.seen, stored) << "the pause";
  }
  EXPECT_TRUE(platform::closeFile(file));
}

TEST_F(HeldRecordsTest, AnInterruptStoresTheHeldRecordsWholeAndOnce) {
#ifdef _WIN32
  GTEST_SKIP() << "a console event reaches every process of the console, the test runner too; "
                  "the program's end-to-end tests send them";
#else
  EXPECT_EXIT(
      {
        installRunTermination();
        BufferedRecordSink sink(openForWriting(), lineEnd, unit::resultsFile, path_);
        const InterruptStore storedOnInterrupt(sink);
        (void)sink.putRecord("uno");
        (void)sink.storeHeld();
        (void)sink.putRecord("dos");
        std::raise(SIGINT);
      },
      ::testing::ExitedWithCode(0), "control-C event");
  EXPECT_EQ(contentsOf(path_), "uno" + std::string(lineEnd) + "dos" + std::string(lineEnd));
#endif
}

}  // namespace
}  // namespace tensor3d
