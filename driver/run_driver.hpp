// The program's main routine: the console dialogue, the files, the problem
// and the passes of the analysis.
#pragma once

#include "run/run_console.hpp"
#include "textio/record_reader.hpp"
#include "textio/record_sink.hpp"

namespace tensor3d {

// Where the dialogue happens: prompts out, answers in, and the console that
// run control shows its diagnostics and the pause on, which reads its
// answers from the same records.
struct Console {
  RecordSink& prompts;
  RecordReader& answers;
  RunConsole& run;
};

// A whole run over `console`, with the files it names; returns the exit status.
int runSession(const Console& console);

// Runs the whole program on the process's console and returns its exit status.
int runProgram();

}  // namespace tensor3d
