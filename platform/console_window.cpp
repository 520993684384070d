#include "platform/console_window.hpp"

namespace tensor3d::platform {

bool consoleClosesWithProgram(const ConsoleFacts& facts) {
  return facts.attachedProcesses == 1 && facts.inputIsConsole && facts.outputIsConsole &&
         facts.errorIsConsole;
}

}  // namespace tensor3d::platform
