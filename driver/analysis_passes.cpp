#include "driver/analysis_passes.hpp"

#include <string_view>

namespace tensor3d {
namespace {

// The principal analysis of the tensor of the pass, then every direction.
void runPass(RecordWriter& results, RunState& state, PassSteps& steps) {
  ProblemData& problem = state.problem;
  const std::string_view unitsText = unitsTextOf(problem);
  steps.principal(results, problem.tensor, problem.kind, state.tensorLabel, unitsText,
                  state.principal);
  for (std::int32_t number = 1; number <= problem.directionCount; ++number) {
    steps.direction(results, number, problem.directions[number - 1], problem.tensor,
                    state.principal, problem.kind, state.tensorLabel, unitsText);
  }
}

}  // namespace

// Two passes at most: the conversion yields kind 1 or 2, which never converts.
void runPasses(RecordWriter& results, ProblemDataReader& data, RunState& state, PassSteps& steps) {
  ProblemData& problem = state.problem;
  runPass(results, state, steps);
  if (!convertsByHooke(problem.kind)) return;
  data.readElasticConstants(problem.elastic);
  steps.deriveModuli(problem.elastic);
  Tensor3 converted;
  problem.kind = steps.convert(results, problem.tensor, problem.kind, problem.elastic,
                               state.convertedLabel, unitsTextOf(problem), converted);
  problem.tensor = converted;
  state.tensorLabel = state.convertedLabel;
  runPass(results, state, steps);
}

}  // namespace tensor3d
