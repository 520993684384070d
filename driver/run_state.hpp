// Everything a run keeps from the dialogue to the end: one instance per run,
// owned by the run.
#pragma once

#include "analysis/pass_analysis.hpp"
#include "problem/problem_data.hpp"

namespace tensor3d {

struct RunState {
  ProblemData problem;
  PassAnalysis pass;  // the pass being written
};

}  // namespace tensor3d
