// Whether the console window a program shows its messages in closes when the
// program ends, so that a program must wait before ending for its messages to
// be read.
#pragma once

namespace tensor3d::platform {

// What the system tells about the program's console.
struct ConsoleFacts {
  // The processes attached to the program's console, the program included;
  // 0 when it has none.
  unsigned attachedProcesses = 0;
  bool inputIsConsole = false;
  bool outputIsConsole = false;
  bool errorIsConsole = false;
};

// The facts of this process's console (on POSIX systems, none: a terminal
// outlives the programs run in it).
ConsoleFacts consoleFacts();

// True when the console was made for the program alone, as when it was
// started by a double click or by a file dropped on it, and the program's
// streams are all that console: the window closes with the program. Started
// from a console window, another process (its command interpreter) shares the
// console; with a redirected stream something else reads or feeds the program.
bool consoleClosesWithProgram(const ConsoleFacts& facts);

}  // namespace tensor3d::platform
