#include "problem_runs/data_file_picture.hpp"

#include "analysis/problem_analysis.hpp"
#include "mohr/svg_picture.hpp"
#include "problem/decimal_comma_watch.hpp"
#include "problem/problem_data.hpp"
#include "problem_runs/factor_table.hpp"
#include "problem_runs/picture_console_texts.hpp"
#include "textio/console_ascii.hpp"
#include "textio/record_reader.hpp"

namespace tensor3d::mohr {

DataFilePicture dataFilePicture(ByteSource& bytes, const PictureSettings& settings,
                                const std::string& shownPath) {
  DecimalCommaWatch watched(bytes);
  RecordReader records(watched);
  ProblemDataReader data(records, shownPath);
  ProblemData problem;
  const ProblemRead failed = readProblem(data, problem);
  return pictureOfRead(problem, failed, failed ? ProblemAnalysis{} : analyseProblem(problem),
                       watched.numbers(), settings);
}

DataFilePicture pictureOfRead(const ProblemData& problem, const ProblemRead& read,
                              const ProblemAnalysis& analysis,
                              std::span<const CommaNumber> commaNumbers,
                              const PictureSettings& settings) {
  DataFilePicture result;
  if (read) {
    result.readFailure = read->failure;
    return result;
  }
  result.assessment = assessProblem(problem, analysis, commaNumbers, settings.strengths);
  result.problem = problemPicture(problem, analysis, result.assessment, settings.strengths);
  result.factorTable = factorTable(result.assessment, settings.dataName);
  for (const std::string& message : result.problem.messages) {
    std::string line(texts::messagePrefix);
    line += settings.dataName;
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
