#include "mohr_command/data_file_picture.hpp"

#include "mohr/svg_picture.hpp"
#include "mohr_command/command_texts.hpp"
#include "mohr_command/console_ascii.hpp"
#include "problem/decimal_comma_watch.hpp"
#include "problem/problem_data.hpp"
#include "tensor/vector_analysis.hpp"
#include "textio/record_reader.hpp"
#include "textio/termination.hpp"

namespace tensor3d::mohr {
namespace {

ProblemData readProblem(ProblemDataReader& data) {
  ProblemData problem;
  data.readProblemHeader(problem);
  data.readDirectionCount(problem);
  for (std::int32_t number = 1; number <= problem.directionCount; ++number) {
    DirectionEntry& entry = problem.directions[number - 1];
    problem.records.directions[number - 1] = data.readDirectionEntry(entry);
    entry.unitVector = unitVectorOf(entry.components);
  }
  if (convertsByHooke(problem.kind)) {
    problem.records.elastic = data.readElasticConstants(problem.elastic);
  }
  return problem;
}

}  // namespace

DataFilePicture dataFilePicture(ByteSource& bytes, const std::string& dataName,
                                const std::string& shownPath) {
  DataFilePicture result;
  DecimalCommaWatch watched(bytes);
  RecordReader records(watched);
  ProblemDataReader data(records, shownPath);
  ProblemData problem;
  try {
    problem = readProblem(data);
  } catch (const RunEnded& ended) {
    result.readFailure = ended.status;
    return result;
  }
  result.problem = problemPicture(problem, watched.lines());
  for (const std::string& message : result.problem.messages) {
    std::string line(texts::messagePrefix);
    line += dataName;
    line += texts::afterDataName;
    line += consoleAscii(message);
    result.console.push_back(std::move(line));
  }
  if (!result.problem.picture.panels.empty()) result.svg = svgPicture(result.problem.picture);
  return result;
}

}  // namespace tensor3d::mohr
