// Run control over a real results file: every end of the run and the pause
// store the records the file's sink holds.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>

#include "run/termination.hpp"
#include "tests/support/results_file.hpp"
#include "textio/buffered_record_sink.hpp"

namespace tensor3d {
namespace {

constexpr std::string_view lineEnd = "\r\n";

using testing::contentsOf;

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

using HeldRecordsTest = testing::ResultsFileTest;

TEST_F(HeldRecordsTest, EveryEndOfTheRunAndThePauseStoreTheHeldRecordsFirst) {
  const std::string record = " uno";
  const std::string stored = record + std::string(lineEnd);
  enum class End { Failure, Normal, Pause };
  for (const End end : {End::Failure, End::Normal, End::Pause}) {
    const platform::FileHandle file = openForWriting();
    {
      BufferedRecordSink sink(file, lineEnd, unit::resultsFile, path_);
      FileAtFirstAnswer console(path_);
      RunControl control(console);
      control.holdRecords(&sink);
      EXPECT_FALSE(sink.putRecord(record));
      switch (end) {
        case End::Failure:
          EXPECT_EQ(control.fail({ErrorNumber::EndOfFile, unit::dataFile, "datos"}).status, 24);
          break;
        case End::Normal: EXPECT_EQ(control.end(0).status, 0); break;
        case End::Pause:
          EXPECT_FALSE(control.pause("pausa").has_value());
          EXPECT_EQ(console.seen, stored) << "the pause";
          break;
      }
      EXPECT_EQ(fileBytes(), stored);
    }
    EXPECT_TRUE(platform::closeFile(file));
  }
}

}  // namespace
}  // namespace tensor3d
