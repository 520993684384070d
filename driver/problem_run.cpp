#include "driver/problem_run.hpp"

#include <utility>

#include "analysis/pass_analysis.hpp"
#include "driver/run_state.hpp"
#include "report/direction_block.hpp"
#include "report/elastic_block.hpp"
#include "report/principal_block.hpp"
#include "report/report_echo.hpp"
#include "run/run_texts.hpp"

namespace tensor3d {
namespace {

class ProblemRunner {
 public:
  ProblemRunner(ProblemDataReader& data, RecordWriter& results, RunControl& control)
      : data_(data), results_(results), control_(control) {}

  ProblemRun run() {
    ProblemData& problem = state_.problem;
    writeReportHeader(results_);
    if (stopped() || failed(data_.readProblemHeader(problem))) return std::move(outcome_);
    writeTensorEcho(results_, problem);
    if (stopped() || failed(data_.readDirectionCount(problem))) return std::move(outcome_);
    for (std::int32_t number = 1; number <= problem.directionCount; ++number) {
      if (failed(data_.readDirectionEntry(problem, number))) return std::move(outcome_);
      writeDirectionEcho(results_, problem.directions[number - 1], problem.kind);
      if (stopped()) return std::move(outcome_);
    }
    if (!runPass(problem.tensor, problem.kind) || !convertsByHooke(problem.kind)) {
      return std::move(outcome_);
    }
    // The constants are read only once the first pass is in the report.
    if (failed(data_.readElasticConstants(problem))) return std::move(outcome_);
    const ConvertedTensor converted =
        convertTensor(problem.tensor, quantityOf(problem.kind), problem.elastic);
    writeElasticBlock(results_, converted, unitsTextOf(problem));
    if (stopped()) return std::move(outcome_);
    // The converted kind, 1 or 2, never converts: two passes at most.
    runPass(converted.tensor, kindOfConverted(converted.quantity));
    return std::move(outcome_);
  }

 private:
  // True when the run ended: a write was refused.
  bool stopped() {
    if (!results_.failure()) return false;
    outcome_.end = control_.fail(*results_.failure());
    return true;
  }

  bool failed(ProblemRead read) {
    if (!read) return false;
    outcome_.end = control_.fail(read->failure);
    outcome_.readFailure = std::move(read);
    return true;
  }

  // False when the run ended within the pass. The polynomial is in the
  // report before the pause for a non-converged solve, for the user to see;
  // a direction that cannot be expressed in the principal axes ends the
  // report and the run, normally.
  bool runPass(const Tensor3& tensor, ProblemKind kind) {
    const ProblemData& problem = state_.problem;
    PassAnalysis& pass = state_.pass;
    pass = analysePass(tensor, kind, problem);
    writePolynomial(results_, pass.polynomial);
    if (stopped()) return false;
    if (!pass.converged) {
      if (std::optional<RunEnd> end = control_.pause(texts::jacobiLimit)) {
        outcome_.end = std::move(end);
        return false;
      }
    }
    const std::string_view unitsText = unitsTextOf(problem);
    writePrincipalValues(results_, pass.principal, kind, unitsText);
    if (stopped()) return false;
    for (std::int32_t number = 1; number <= pass.caseCount; ++number) {
      writeCaseBlock(results_, number, problem.directions[number - 1], pass.cases[number - 1],
                     {kind, unitsText});
      if (stopped()) return false;
    }
    if (pass.singular) {
      writeSingularMatrix(results_);
      if (!stopped()) outcome_.end = control_.end(0);
      return false;
    }
    return true;
  }

  ProblemDataReader& data_;
  RecordWriter& results_;
  RunControl& control_;
  RunState state_;
  ProblemRun outcome_;
};

}  // namespace

ProblemRun runProblem(ProblemDataReader& data, RecordWriter& results, RunControl& control) {
  return ProblemRunner(data, results, control).run();
}

}  // namespace tensor3d
