// The analysis of a whole problem, computed once for every program that
// shows it: the pass over the tensor given and, for kinds 3 and 4, the
// elastic conversion and the pass over the converted tensor.
#pragma once

#include <array>
#include <optional>

#include "analysis/pass_analysis.hpp"
#include "problem/problem_data.hpp"
#include "tensor/elastic_conversion.hpp"

namespace tensor3d {

struct ProblemAnalysis {
  std::array<PassAnalysis, 2> passes{};
  int passCount = 0;
  // Kinds 3 and 4, once the constants are known.
  std::optional<ConvertedTensor> conversion;
};

// Every entry runs in the analysis's floating-point mode (denormals flushed)
// whatever the caller's, and leaves the caller's mode as it found it.

// The first pass, from the problem read up to the end of its direction list:
// the report shows it before the elastic constants are read.
ProblemAnalysis analyseFirstPass(const ProblemData& problem);

// Kinds 3 and 4, once `problem` holds the elastic constants: the conversion
// and the second pass. The converted kind, 1 or 2, never converts.
void addConversion(ProblemAnalysis& analysis, const ProblemData& problem);

// Both steps, for a problem read whole.
ProblemAnalysis analyseProblem(const ProblemData& problem);

}  // namespace tensor3d
