#include "problem_runs/problem_run.hpp"

#include <utility>

#include "analysis/problem_analysis.hpp"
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
    ProblemData& problem = outcome_.problem;
    writeReportHeader(results_);
    if (stopped() || failed(data_.readProblemHeader(problem))) return std::move(outcome_);
    writeTensorEcho(results_, problem);
    if (stopped() || failed(data_.readDirectionCount(problem))) return std::move(outcome_);
    for (std::int32_t number = 1; number <= problem.directionCount; ++number) {
      if (failed(data_.readDirectionEntry(problem, number))) return std::move(outcome_);
      writeDirectionEcho(results_, problem.directions[number - 1], problem.kind);
      if (stopped()) return std::move(outcome_);
    }
    ProblemAnalysis& analysis = outcome_.analysis;
    analysis = analyseFirstPass(problem);
    if (!writePass(analysis.passes[0]) || !convertsByHooke(problem.kind)) {
      return std::move(outcome_);
    }
    // The constants are read only once the first pass is in the report.
    if (failed(data_.readElasticConstants(problem))) return std::move(outcome_);
    addConversion(analysis, problem);
    writeElasticBlock(results_, *analysis.conversion, unitsTextOf(problem));
    if (stopped()) return std::move(outcome_);
    writePass(analysis.passes[1]);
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

  // False when the run ended within the pass.
  bool writePass(const PassAnalysis& pass) {
    return principalAnalysis(pass) && directionCases(pass);
  }

  // The polynomial is in the report before the pause for a non-converged
  // solve, for the user to see.
  bool principalAnalysis(const PassAnalysis& pass) {
    writePolynomial(results_, pass.polynomial);
    if (stopped()) return false;
    if (!pass.converged) {
      if (std::optional<RunEnd> end = control_.pause(texts::jacobiLimit)) {
        outcome_.end = std::move(end);
        return false;
      }
    }
    writePrincipalValues(results_, pass, unitsTextOf(outcome_.problem));
    return !stopped();
  }

  // A direction that cannot be expressed in the principal axes ends the
  // report and the run, normally.
  bool directionCases(const PassAnalysis& pass) {
    const ProblemData& problem = outcome_.problem;
    for (std::int32_t number = 1; number <= pass.caseCount; ++number) {
      writeCaseBlock(results_, number, problem.directions[number - 1], pass.cases[number - 1],
                     {pass.kind, unitsTextOf(problem)});
      if (stopped()) return false;
    }
    if (!pass.singular) return true;
    writeSingularMatrix(results_);
    if (!stopped()) outcome_.end = control_.end(0);
    return false;
  }

  ProblemDataReader& data_;
  RecordWriter& results_;
  RunControl& control_;
  ProblemRun outcome_;
};

}  // namespace

ProblemRun runProblem(ProblemDataReader& data, RecordWriter& results, RunControl& control) {
  return ProblemRunner(data, results, control).run();
}

}  // namespace tensor3d
