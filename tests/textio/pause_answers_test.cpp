// The pause reads its answers from the records an in-process caller hands
// it, leaving standard input alone.
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/temp_directory.hpp"

#include "tests/support/memory_streams.hpp"
#include "textio/console_texts.hpp"
#include "textio/termination.hpp"

namespace tensor3d {
namespace {

class PauseAnswers : public ::testing::Test {
 protected:
  void TearDown() override { setPauseAnswers(nullptr); }
};

TEST_F(PauseAnswers, AnEmptyLineEndsThePauseAndLeavesTheLinesAfterIt) {
  testing::TextRecords answers("\r\nsiguiente\n");
  setPauseAnswers(&answers);
  pause(texts::jacobiLimit);
  ASSERT_TRUE(answers.nextRecord());
  std::string next;
  for (; !answers.atRecordEnd(); answers.advance()) next += answers.current();
  EXPECT_EQ(next, "siguiente");
  EXPECT_FALSE(answers.nextRecord());
}

TEST_F(PauseAnswers, TheEndOfTheAnswersEndsThePause) {
  testing::TextRecords answers("");
  setPauseAnswers(&answers);
  pause(texts::jacobiLimit);
  EXPECT_FALSE(answers.nextRecord());
}

// A line longer than a command runs as its first 1024 bytes; the rest of it
// is passed over, not run as a command of its own.
TEST_F(PauseAnswers, ALongLineRunsItsFirstBytesAsTheCommand) {
  constexpr std::size_t longestCommand = 1024;
  testing::TempDirectory directory;
  const std::string mark = (directory.path() / "mark.txt").string();
  std::string command = "echo hecho> \"" + mark + "\" ";
  command.resize(longestCommand, '#');
  const std::string beyond = "echo no> \"" + mark + "\"";
  testing::TextRecords answers(command + beyond + "\n\nsiguiente\n");
  setPauseAnswers(&answers);
  pause(texts::jacobiLimit);
  std::ifstream in(mark, std::ios::binary);
  const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(written.substr(0, 5), "hecho");
  ASSERT_TRUE(answers.nextRecord());
  EXPECT_EQ(answers.current(), 's');
}

}  // namespace
}  // namespace tensor3d
