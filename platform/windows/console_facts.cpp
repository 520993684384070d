// The console facts as the system reports them.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "platform/console_window.hpp"
#include "platform/windows/console_stream.hpp"

namespace tensor3d::platform {

ConsoleFacts consoleFacts() {
  // The count comes back whole even when the list holds fewer of the ids.
  DWORD processes[2] = {};
  return ConsoleFacts{
      .attachedProcesses = ::GetConsoleProcessList(processes, 2),
      .inputIsConsole = isStandardConsole(::GetStdHandle(STD_INPUT_HANDLE)),
      .outputIsConsole = isStandardConsole(::GetStdHandle(STD_OUTPUT_HANDLE)),
      .errorIsConsole = isStandardConsole(::GetStdHandle(STD_ERROR_HANDLE)),
  };
}

}  // namespace tensor3d::platform
