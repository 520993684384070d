#include "textio/handle_record_sink.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/temp_directory.hpp"

namespace tensor3d {
namespace {

namespace fs = std::filesystem;

class HandleRecordSinkTest : public ::testing::Test {
 protected:
  testing::TempDirectory directory_;
  std::string path_ = (directory_.path() / "resultados.txt").string();
};

TEST_F(HandleRecordSinkTest, EveryRecordReachesTheFileAtOnceWithItsLineEnd) {
  const platform::OpenResult opened = platform::openForWriting(path_);
  ASSERT_EQ(opened.failure, platform::OpenFailure::None);
  HandleRecordSink sink(opened.handle, "\r\n", 2, path_);
  EXPECT_FALSE(sink.putRecord(" uno"));
  EXPECT_FALSE(sink.putRecord(""));
  EXPECT_FALSE(sink.putRecord("\xD3"));
  // Read before the close: nothing may wait in a buffer.
  std::ifstream in(path_, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(bytes, " uno\r\n\r\n\xD3\r\n");
  EXPECT_TRUE(platform::closeFile(opened.handle));
}

TEST_F(HandleRecordSinkTest, RefusedWriteNamesTheSinksUnitAndFile) {
  std::ofstream(path_) << "x";
  const platform::OpenResult opened = platform::openForReading(path_);
  ASSERT_EQ(opened.failure, platform::OpenFailure::None);
  HandleRecordSink sink(opened.handle, "\n", 7, "shown-name");
  const std::optional<IoFailure> refused = sink.putRecord("never stored");
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->number, ErrorNumber::WriteError);
  EXPECT_EQ(refused->unitNumber, 7);
  EXPECT_EQ(refused->fileName, "shown-name");
  EXPECT_TRUE(platform::closeFile(opened.handle));
}

}  // namespace
}  // namespace tensor3d
