#include "mohr_command/data_file_picture.hpp"

#include "analysis/problem_analysis.hpp"
#include "mohr/svg_picture.hpp"
#include "mohr_command/command_texts.hpp"
#include "mohr_command/factor_table.hpp"
#include "problem/decimal_comma_watch.hpp"
#include "problem/problem_data.hpp"
#include "textio/console_ascii.hpp"
#include "textio/record_reader.hpp"

namespace tensor3d::mohr {

DataFilePicture dataFilePicture(ByteSource& bytes, const std::string& dataName,
                                const std::string& shownPath,
                                const criteria::Strengths& strengths) {
  DecimalCommaWatch watched(bytes);
  RecordReader records(watched);
  ProblemDataReader data(records, shownPath);
  ProblemData problem;
  const ProblemRead failed = readProblem(data, problem);
  return pictureOfRead(problem, failed, failed ? ProblemAnalysis{} : analyseProblem(problem),
                       watched.numbers(), dataName, strengths);
}

DataFilePicture pictureOfRead(const ProblemData& problem, const ProblemRead& read,
                              const ProblemAnalysis& analysis,
                              std::span<const CommaNumber> commaNumbers,
                              const std::string& dataName, const criteria::Strengths& strengths) {
  DataFilePicture result;
  if (read) {
    result.readFailure = read->failure;
    return result;
  }
  result.assessment = assessProblem(problem, analysis, commaNumbers, strengths);
  result.problem = problemPicture(problem, analysis, result.assessment, strengths);
  result.factorTable = factorTable(result.assessment, dataName);
  for (const std::string& message : result.problem.messages) {
    std::string line(texts::messagePrefix);
    line += dataName;
    line += texts::afterDataName;
    line += consoleAscii(message);
    result.console.push_back(std::move(line));
  }
  if (analysis.passCount > 0) {
    const PassAnalysis& given = analysis.passes[0];
    result.plane = planeViewOf(widenedTensor(given.tensor), quantityOf(given.kind));
  }
  if (!result.problem.picture.panels.empty()) result.svg = svgPicture(result.problem.picture);
  return result;
}

}  // namespace tensor3d::mohr
