#include "platform/file_copy.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "tests/support/temp_directory.hpp"

namespace tensor3d::platform {
namespace {

std::string contents(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

class FileCopy : public ::testing::Test {
 protected:
  [[nodiscard]] std::string named(const std::string& name) const {
    return (directory_.path() / name).string();
  }
  tensor3d::testing::TempDirectory directory_;
};

TEST_F(FileCopy, TheStartOfARegularFileIsItsFirstBytesOrAllOfIt) {
  struct Case {
    std::string bytes;
    std::size_t size;
    std::string start;
  };
  const std::vector<Case> cases = {
      {"0123456789", 4, "0123"},
      {"0123", 10, "0123"},
      {"", 4, ""},
      {std::string(10000, 'x') + "end", 10003, std::string(10000, 'x') + "end"},
  };
  for (const Case& c : cases) {
    const std::string path = directory_.write("file.txt", c.bytes).string();
    const FileStart start = regularFileStart(path, c.size);
    EXPECT_EQ(start.found, FileStart::Found::Read) << c.bytes.size();
    EXPECT_EQ(start.bytes, c.start) << c.bytes.size();
  }
}

TEST_F(FileCopy, WhatIsNoRegularFileHasNoStartAndIsNotCopied) {
  std::filesystem::create_directory(directory_.path() / "folder");
  std::vector<std::string> paths = {named("missing.txt"), named("folder")};
#ifndef _WIN32
  // Opened for reading, a pipe without a writer would wait for ever.
  ASSERT_EQ(::mkfifo(named("pipe").c_str(), 0600), 0);
  paths.push_back(named("pipe"));
#endif
  for (const std::string& path : paths) {
    EXPECT_FALSE(isRegularFile(path)) << path;
    EXPECT_EQ(regularFileStart(path, 4).found, FileStart::Found::NoRegularFile) << path;
    EXPECT_FALSE(copyRegularFile(path, named("copy.bak"))) << path;
    EXPECT_FALSE(std::filesystem::exists(named("copy.bak"))) << path;
  }
}

TEST_F(FileCopy, ACopyReplacesAnOlderOneAndLeavesTheOriginal) {
  const std::string original = directory_.write("datos.txt", "problema\r\n1\r\n").string();
  (void)directory_.write("datos.txt.bak", "una copia anterior, mucho mas larga que los datos\r\n");
  ASSERT_TRUE(isRegularFile(original));
  ASSERT_TRUE(copyRegularFile(original, named("datos.txt.bak")));
  EXPECT_EQ(contents(named("datos.txt.bak")), "problema\r\n1\r\n");
  EXPECT_EQ(contents(original), "problema\r\n1\r\n");
}

#ifndef _WIN32
TEST_F(FileCopy, ACopyReplacesALinkAtItsNameAndNotWhatTheLinkReaches) {
  const std::string original = directory_.write("r.txt", "notas\n").string();
  const std::string kept = directory_.write("v.txt", "valioso\n").string();
  std::filesystem::create_symlink("v.txt", named("r.txt.bak"));
  ASSERT_TRUE(copyRegularFile(original, named("r.txt.bak")));
  EXPECT_FALSE(std::filesystem::is_symlink(named("r.txt.bak")));
  EXPECT_EQ(contents(named("r.txt.bak")), "notas\n");
  EXPECT_EQ(contents(kept), "valioso\n");
}

TEST_F(FileCopy, ACopyOfAReadOnlyFileIsOneItsOwnerCanRefresh) {
  const std::string original = directory_.write("r.txt", "notas\n").string();
  ASSERT_EQ(::chmod(original.c_str(), 0440), 0);
  ASSERT_TRUE(copyRegularFile(original, named("r.txt.bak")));
  struct stat info {};
  ASSERT_EQ(::stat(named("r.txt.bak").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  ASSERT_TRUE(copyRegularFile(original, named("r.txt.bak")));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory_.path()),
                          std::filesystem::directory_iterator()),
            2);
}
#endif

}  // namespace
}  // namespace tensor3d::platform
