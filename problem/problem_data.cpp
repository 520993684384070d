#include "problem/problem_data.hpp"

#include <utility>

#include "textio/termination.hpp"

namespace tensor3d {

ProblemDataReader::ProblemDataReader(RecordReader& records, std::string shownName)
    : records_(records),
      reader_(records, unit::dataFile, shownName),
      shownName_(std::move(shownName)) {}

void ProblemDataReader::skipRecord() { reader_.read({}); }

RecordSpan ProblemDataReader::readSpan(std::initializer_list<ReadTarget> targets) {
  const std::size_t first = records_.recordNumber() + 1;
  reader_.read(targets);
  return {first, records_.recordNumber()};
}

void ProblemDataReader::failConversion() const {
  failRun(ErrorNumber::ConversionError, unit::dataFile, shownName_);
}

void ProblemDataReader::readProblemHeader(ProblemData& problem) {
  for (int title = 0; title < 5; ++title) skipRecord();
  problem.records.kind = readSpan({&problem.kind});
  // Nothing in the run has a meaning for another kind: no label, no wording,
  // no conversion.
  if (problem.kind < stressOnly || problem.kind > strainConverted) failConversion();
  skipRecord();
  problem.records.units = readSpan({TextTarget{problem.unitsText}});
  skipRecord();
  Tensor3& tensor = problem.tensor;
  for (int row = 1; row <= 3; ++row) {
    // Read as floats, kept as the analysis's reals; a value left out keeps
    // the one before.
    std::array<float, 3> values{tensor(row, 1), tensor(row, 2), tensor(row, 3)};
    problem.records.rows[row - 1] = readSpan({&values[0], &values[1], &values[2]});
    for (int column = 1; column <= 3; ++column) tensor(row, column) = values[column - 1];
  }
}

void ProblemDataReader::readDirectionCount(ProblemData& problem) {
  problem.records.directionCount = readSpan({&problem.directionCount});
  if (problem.directionCount > maxDirections) failConversion();
}

RecordSpan ProblemDataReader::readDirectionEntry(DirectionEntry& entry) {
  return readSpan(
      {TextTarget{entry.frame}, &entry.components[0], &entry.components[1], &entry.components[2]});
}

RecordSpan ProblemDataReader::readElasticConstants(ElasticConstants& elastic) {
  skipRecord();
  float E = elastic.E;
  float nu = elastic.nu;
  const RecordSpan span = readSpan({&E, &nu});
  elastic.E = E;
  elastic.nu = nu;
  return span;
}

}  // namespace tensor3d
