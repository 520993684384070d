// What a program that streams its output learns from the system: a pipe
// without a reader refused at once rather than waited on, why a write
// failed, a standard stream started closed, and an output that is its own
// input. Descriptors are made with the system's own calls, as a shell would
// hand them over.
#include <gtest/gtest.h>

#include <string>

#include "platform/platform.hpp"
#include "platform/stream_facts.hpp"
#include "tests/support/temp_directory.hpp"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#endif

namespace tensor3d::platform {
namespace {

#ifndef _WIN32

class OutputStreams : public ::testing::Test {
 protected:
  testing::WorkingDirectory working_;
  const testing::TempDirectory& directory_ = working_.directory();
};

TEST_F(OutputStreams, APipeWithoutReaderIsRefusedAtOnceAndOneWithAReaderIsWrittenWhole) {
  ASSERT_EQ(::mkfifo("tubo", 0600), 0);
  EXPECT_EQ(openPipeOrDeviceForWriting("tubo").failure, OpenFailure::NoDevice);

  const int reader = ::open("tubo", O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const OpenResult opened = openPipeOrDeviceForWriting("tubo");
  ASSERT_EQ(opened.failure, OpenFailure::None);
  // Its writes wait for room as any write does.
  EXPECT_EQ(::fcntl(static_cast<int>(opened.handle.value), F_GETFL) & O_NONBLOCK, 0);
  EXPECT_EQ(writeAllTelling(opened.handle, "fila"), WriteFailure::None);
  EXPECT_TRUE(closeFile(opened.handle));
  char bytes[8] = {};
  EXPECT_EQ(::read(reader, bytes, sizeof bytes), 4);
  EXPECT_EQ(std::string(bytes), "fila");
  ::close(reader);
}

// In a process of its own: the hook makes the system's signals for a pipe
// without reader and a file beyond its limit into failed writes, and the
// limit stays with that process. The status names the first check that
// failed.
int failedWritesStatus() {
  installInterruptHandler([](InterruptKind) {});
  int ends[2];
  if (::pipe(ends) != 0) return 10;
  ::close(ends[0]);
  if (writeAllTelling(FileHandle{ends[1]}, "x") != WriteFailure::NoReader) return 11;
  const int closed = ::dup(ends[1]);
  ::close(closed);
  if (writeAllTelling(FileHandle{closed}, "x") != WriteFailure::NotOpen) return 12;
  rlimit limit{};
  limit.rlim_cur = limit.rlim_max = 4096;
  if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 13;
  const OpenResult file = openForWriting("grande.csv");
  if (!file.handle.isOpen()) return 14;
  if (writeAllTelling(file.handle, std::string(8192, 'x')) != WriteFailure::Full) return 15;
  return 3;
}

using OutputStreamsDeathTest = OutputStreams;

TEST_F(OutputStreamsDeathTest, AFailedWriteSaysWhy) {
  EXPECT_EXIT(::_exit(failedWritesStatus()), ::testing::ExitedWithCode(3), "");
}

TEST_F(OutputStreams, AStreamThatIsClosedIsTold) {
  const int open = ::dup(STDERR_FILENO);
  ASSERT_GE(open, 0);
  EXPECT_TRUE(isOpenStream(FileHandle{open}));
  ::close(open);
  EXPECT_FALSE(isOpenStream(FileHandle{open}));
}

TEST_F(OutputStreams, OnlyOneRegularFileOpenTwiceIsItsOwnInput) {
  (void)directory_.write("t.csv", "a\n");
  (void)directory_.write("otra.csv", "a\n");
  ASSERT_EQ(::link("t.csv", "enlace.csv"), 0);
  const int input = ::open("t.csv", O_RDONLY);
  const int appended = ::open("enlace.csv", O_WRONLY | O_APPEND);
  const int other = ::open("otra.csv", O_WRONLY);
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  EXPECT_TRUE(sameRegularFile(FileHandle{input}, FileHandle{appended}));
  EXPECT_FALSE(sameRegularFile(FileHandle{input}, FileHandle{other}));
  // Both ends of one pipe, like a terminal on both sides, are no file.
  EXPECT_FALSE(sameRegularFile(FileHandle{ends[0]}, FileHandle{ends[1]}));
  for (const int descriptor : {input, appended, other, ends[0], ends[1]}) ::close(descriptor);
}

#endif

}  // namespace
}  // namespace tensor3d::platform
