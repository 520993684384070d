#include "textio/buffered_record_sink.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstddef>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "tests/support/memory_streams.hpp"
#include "tests/support/temp_directory.hpp"
#include "textio/termination.hpp"

namespace tensor3d {
namespace {

constexpr std::string_view lineEnd = "\r\n";

class BufferedRecordSinkTest : public ::testing::Test {
 protected:
  [[nodiscard]] std::string fileBytes() const;
  platform::FileHandle openForWriting() {
    const platform::OpenResult opened = platform::openForWriting(path_);
    EXPECT_EQ(opened.failure, platform::OpenFailure::None);
    return opened.handle;
  }

  testing::TempDirectory directory_;
  std::string path_ = (directory_.path() / "resultados.txt").string();
};

std::string contentsOf(const std::string& path);

std::string BufferedRecordSinkTest::fileBytes() const { return contentsOf(path_); }

// The status a run ends with, or nothing when `action` returns.
std::optional<int> endOf(const std::function<void()>& action) {
  ::testing::internal::CaptureStderr();
  std::optional<int> status;
  try {
    action();
  } catch (const RunEnded& end) {
    status = end.status;
  }
  ::testing::internal::GetCapturedStderr();
  return status;
}

TEST_F(BufferedRecordSinkTest, HoldsRecordsUntilFlushedAndStoresEachOnce) {
  const platform::FileHandle file = openForWriting();
  {
    BufferedRecordSink sink(file, lineEnd, unit::resultsFile, path_);
    sink.putRecord(" uno");
    sink.putRecord("");
    EXPECT_EQ(fileBytes(), "");
    sink.flush();
    const std::string first = " uno" + std::string(lineEnd) + std::string(lineEnd);
    EXPECT_EQ(fileBytes(), first);
    sink.putRecord("\xD3");
    sink.flush();
    sink.flush();
    EXPECT_EQ(fileBytes(), first + "\xD3" + std::string(lineEnd));
  }
  EXPECT_TRUE(platform::closeFile(file));
}

TEST_F(BufferedRecordSinkTest, AFullBlockGoesOutInWholeRecords) {
  const platform::FileHandle file = openForWriting();
  std::string expected;
  {
    BufferedRecordSink sink(file, lineEnd, unit::resultsFile, path_);
    for (int index = 0; expected.size() < 3 * BufferedRecordSink::blockSize; ++index) {
      const std::string record = std::to_string(index) + std::string(90, 'r');
      sink.putRecord(record);
      expected += record + std::string(lineEnd);
      const std::string stored = fileBytes();
      ASSERT_TRUE(stored.empty() || stored.ends_with(lineEnd)) << "a torn record";
      ASSERT_EQ(stored, expected.substr(0, stored.size()));
      ASSERT_LE(expected.size() - stored.size(), BufferedRecordSink::blockSize);
    }
    sink.flush();
  }
  EXPECT_EQ(fileBytes(), expected);
  EXPECT_TRUE(platform::closeFile(file));
}

std::string contentsOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Answers nothing, but tells what the results file held when the pause first
// asked for an answer.
class FileAtFirstAnswer final : public ByteSource {
 public:
  explicit FileAtFirstAnswer(std::string path) : path_(std::move(path)) {}
  std::size_t readSome(char*, std::size_t) override {
    if (!seen) seen = contentsOf(path_);
    return 0;
  }
  std::optional<std::string> seen;

 private:
  std::string path_;
};

TEST_F(BufferedRecordSinkTest, EveryEndOfTheRunAndThePauseStoreTheHeldRecordsFirst) {
  const std::string record = " uno";
  const std::string stored = record + std::string(lineEnd);
  struct EndCase {
    const char* description;
    std::function<void()> end;
    std::optional<int> status;
  };
  const EndCase cases[] = {
      {"a read failure", [] { failRun(ErrorNumber::EndOfFile, unit::dataFile, "datos"); }, 24},
      {"the orderly exit", [] { orderlyExit(0); }, 0},
  };
  for (const EndCase& test : cases) {
    const platform::FileHandle file = openForWriting();
    {
      BufferedRecordSink sink(file, lineEnd, unit::resultsFile, path_);
      sink.putRecord(record);
      EXPECT_EQ(endOf(test.end), test.status) << test.description;
      EXPECT_EQ(contentsOf(path_), stored) << test.description;
    }
    EXPECT_TRUE(platform::closeFile(file));
  }

  const platform::FileHandle file = openForWriting();
  {
    BufferedRecordSink sink(file, lineEnd, unit::resultsFile, path_);
    sink.putRecord(record);
    FileAtFirstAnswer answerBytes(path_);
    RecordReader answers(answerBytes);
    setPauseAnswers(&answers);
    pause("pausa");
    setPauseAnswers(nullptr);
    EXPECT_EQ(answerBytes.seen, stored) << "the pause";
  }
  EXPECT_TRUE(platform::closeFile(file));
}

TEST_F(BufferedRecordSinkTest, ARefusedFlushEndsTheRunWithTheWriteErrorInsteadOfTheLaterOne) {
  std::ofstream(path_) << "x";
  const platform::OpenResult opened = platform::openForReading(path_);
  ASSERT_EQ(opened.failure, platform::OpenFailure::None);
  {
    BufferedRecordSink sink(opened.handle, "\n", 7, "shown-name");
    sink.putRecord("never stored");
    ::testing::internal::CaptureStderr();
    std::optional<int> status;
    try {
      failRun(ErrorNumber::EndOfFile, unit::dataFile, "datos");
    } catch (const RunEnded& end) {
      status = end.status;
    }
    std::string diagnostic = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 38);
    if (diagnostic.ends_with("\r\n")) diagnostic.erase(diagnostic.size() - 2, 1);
    EXPECT_EQ(diagnostic, "quvelo: severe (38): error during write, unit 7, file shown-name\n");
    EXPECT_EQ(endOf([] { orderlyExit(0); }), 0) << "records refused once are not offered again";
  }
  EXPECT_TRUE(platform::closeFile(opened.handle));
}

TEST_F(BufferedRecordSinkTest, AnInterruptStoresTheHeldRecordsWholeAndOnce) {
#ifdef _WIN32
  GTEST_SKIP() << "a console event reaches every process of the console, the test runner too; "
                  "the program's end-to-end tests send them";
#else
  EXPECT_EXIT(
      {
        installRunTermination();
        BufferedRecordSink sink(openForWriting(), lineEnd, unit::resultsFile, path_);
        sink.putRecord("uno");
        sink.flush();
        sink.putRecord("dos");
        std::raise(SIGINT);
      },
      ::testing::ExitedWithCode(0), "control-C event");
  EXPECT_EQ(fileBytes(), "uno" + std::string(lineEnd) + "dos" + std::string(lineEnd));
#endif
}

}  // namespace
}  // namespace tensor3d
