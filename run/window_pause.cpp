#include "run/window_pause.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "platform/console_window.hpp"
#include "platform/platform.hpp"
#include "run/run_texts.hpp"

namespace tensor3d {

int waitBeforeWindowCloses(int status) {
  if (!platform::consoleClosesWithProgram(platform::consoleFacts())) return status;
  std::string line(texts::pressEnterToClose);
  line += platform::consoleLineEnd();
  platform::writeAll(platform::standardError(), line);
  std::array<char, 256> typed{};
  std::ptrdiff_t count = 0;
  do {
    count = platform::readSome(platform::standardInput(), typed.data(), typed.size());
  } while (count > 0 &&
           std::find(typed.begin(), typed.begin() + count, '\n') == typed.begin() + count);
  return status;
}

}  // namespace tensor3d
