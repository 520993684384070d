// A results file in a fresh directory, for tests of the streams that write it.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/platform.hpp"
#include "tests/support/temp_directory.hpp"

namespace tensor3d::testing {

inline std::string contentsOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ResultsFileTest : public ::testing::Test {
 protected:
  platform::FileHandle openForWriting() {
    const platform::OpenResult opened = platform::openForWriting(path_);
    EXPECT_EQ(opened.failure, platform::OpenFailure::None);
    return opened.handle;
  }
  [[nodiscard]] std::string fileBytes() const { return contentsOf(path_); }

  TempDirectory directory_;
  std::string path_ = (directory_.path() / "resultados.txt").string();
};

}  // namespace tensor3d::testing
