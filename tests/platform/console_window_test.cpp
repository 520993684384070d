#include "platform/console_window.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tensor3d::platform {
namespace {

struct ConsoleCase {
  std::string how;
  ConsoleFacts facts;
  bool closesWithProgram;
};

TEST(ConsoleWindow, ClosesWithTheProgramOnlyWhenMadeForItAndNothingIsRedirected) {
  const std::vector<ConsoleCase> cases = {
      {"double click or a file dropped on it", {1, true, true, true}, true},
      {"typed in a console window", {2, true, true, true}, false},
      {"started from a batch file in a console", {3, true, true, true}, false},
      {"answers from a file", {1, false, true, true}, false},
      {"output into a file", {1, true, false, true}, false},
      {"diagnostics into a file", {1, true, true, false}, false},
      {"no console at all", {0, false, false, false}, false},
  };
  for (const ConsoleCase& c : cases) {
    EXPECT_EQ(consoleClosesWithProgram(c.facts), c.closesWithProgram) << c.how;
  }
}

}  // namespace
}  // namespace tensor3d::platform
