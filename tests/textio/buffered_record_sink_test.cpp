#include "textio/buffered_record_sink.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "tests/support/memory_streams.hpp"
#include "tests/support/temp_directory.hpp"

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

TEST_F(BufferedRecordSinkTest, HoldsRecordsUntilFlushedAndStoresEachOnce) {
  const platform::FileHandle file = openForWriting();
  {
    BufferedRecordSink sink(file, lineEnd, unit::resultsFile, path_);
    EXPECT_FALSE(sink.putRecord(" uno"));
    EXPECT_FALSE(sink.putRecord(""));
    EXPECT_EQ(fileBytes(), "");
    EXPECT_FALSE(sink.storeHeld());
    const std::string first = " uno" + std::string(lineEnd) + std::string(lineEnd);
    EXPECT_EQ(fileBytes(), first);
    EXPECT_FALSE(sink.putRecord("\xD3"));
    EXPECT_FALSE(sink.storeHeld());
    EXPECT_FALSE(sink.storeHeld());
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
      EXPECT_FALSE(sink.putRecord(record));
      expected += record + std::string(lineEnd);
      const std::string stored = fileBytes();
      ASSERT_TRUE(stored.empty() || stored.ends_with(lineEnd)) << "a torn record";
      ASSERT_EQ(stored, expected.substr(0, stored.size()));
      ASSERT_LE(expected.size() - stored.size(), BufferedRecordSink::blockSize);
    }
    EXPECT_FALSE(sink.storeHeld());
  }
  EXPECT_EQ(fileBytes(), expected);
  EXPECT_TRUE(platform::closeFile(file));
}

std::string contentsOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(BufferedRecordSinkTest, ARefusedStoreNamesTheSinkAndIsNotOfferedAgain) {
  std::ofstream(path_) << "x";
  const platform::OpenResult opened = platform::openForReading(path_);
  ASSERT_EQ(opened.failure, platform::OpenFailure::None);
  {
    BufferedRecordSink sink(opened.handle, "\n", 7, "shown-name");
    EXPECT_FALSE(sink.putRecord("never stored"));
    const std::optional<IoFailure> refused = sink.storeHeld();
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->number, ErrorNumber::WriteError);
    EXPECT_EQ(refused->unitNumber, 7);
    EXPECT_EQ(refused->fileName, "shown-name");
    EXPECT_FALSE(sink.storeHeld()) << "records refused once are not offered again";
    EXPECT_TRUE(sink.putRecord("later")) << "nor is any record after them taken";
  }
  EXPECT_TRUE(platform::closeFile(opened.handle));
}

}  // namespace
}  // namespace tensor3d
