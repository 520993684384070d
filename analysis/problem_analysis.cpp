#include "analysis/problem_analysis.hpp"

#include "platform/platform.hpp"

namespace tensor3d {

// Each entry holds the analysis's floating-point mode itself and gives the
// caller's back, so that its values never depend on who calls it.
ProblemAnalysis analyseFirstPass(const ProblemData& problem) {
  const platform::FloatingPointModeScope mode;
  ProblemAnalysis analysis;
  analysis.passes[0] = analysePass(problem.tensor, problem.kind, problem);
  analysis.passCount = 1;
  return analysis;
}

void addConversion(ProblemAnalysis& analysis, const ProblemData& problem) {
  const platform::FloatingPointModeScope mode;
  const ConvertedTensor& converted = analysis.conversion.emplace(
      convertTensor(problem.tensor, quantityOf(problem.kind), problem.elastic));
  analysis.passes[1] = analysePass(converted.tensor, kindOfConverted(converted.quantity), problem);
  analysis.passCount = 2;
}

ProblemAnalysis analyseProblem(const ProblemData& problem) {
  ProblemAnalysis analysis = analyseFirstPass(problem);
  if (convertsByHooke(problem.kind)) addConversion(analysis, problem);
  return analysis;
}

}  // namespace tensor3d
