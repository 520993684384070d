#include "problem/data_file_doubts.hpp"

#include <algorithm>
#include <cmath>

namespace tensor3d {
namespace {

bool within(std::int64_t line, const RecordSpan& span) {
  return line >= span.first && line <= span.last;
}

// The lines the values came from: the kind, the tensor, the number of
// directions, the directions and the elastic constants. Titles and units may
// hold any text.
bool holdsValues(const ProblemData& problem, std::int64_t line) {
  const ProblemRecords& records = problem.records;
  if (within(line, records.kind) || within(line, records.directionCount)) return true;
  const auto holds = [&](const RecordSpan& row) { return within(line, row); };
  if (std::any_of(records.rows.begin(), records.rows.end(), holds)) {
    return true;
  }
  for (std::int32_t number = 1; number <= problem.directionCount; ++number) {
    if (within(line, records.directions[number - 1])) return true;
  }
  return convertsByHooke(problem.kind) && within(line, records.elastic);
}

void addAsymmetricPairs(const ProblemData& problem, std::vector<DataFileDoubt>& doubts) {
  const Tensor3& tensor = problem.tensor;
  for (int i = 1; i <= 3; ++i) {
    for (int j = i + 1; j <= 3; ++j) {
      const float upper = tensor(i, j);
      const float lower = tensor(j, i);
      // A value that is not a number cannot equal anything; the picture
      // refuses such a tensor for what it is.
      if (!std::isfinite(upper) || !std::isfinite(lower) || upper == lower) continue;
      DataFileDoubt doubt{DoubtKind::TensorNotSymmetric, problem.records.rows[i - 1].first};
      doubt.otherLine = problem.records.rows[j - 1].first;
      doubt.row = i;
      doubt.column = j;
      doubt.value = upper;
      doubt.otherValue = lower;
      doubts.push_back(doubt);
    }
  }
}

void addElasticDoubts(const ProblemData& problem, std::vector<DataFileDoubt>& doubts) {
  if (!convertsByHooke(problem.kind)) return;
  const ElasticConstants& elastic = problem.elastic;
  if (!(elastic.E > 0.0f)) {
    DataFileDoubt doubt{DoubtKind::ModulusNotPositive, problem.records.elastic.first};
    doubt.value = elastic.E;
    doubts.push_back(doubt);
  }
  if (!(elastic.nu > -1.0f && elastic.nu < 0.5f)) {
    DataFileDoubt doubt{DoubtKind::PoissonOutOfRange, problem.records.elastic.last};
    doubt.value = elastic.nu;
    doubts.push_back(doubt);
  }
}

}  // namespace

std::vector<DataFileDoubt> dataFileDoubts(const ProblemData& problem,
                                          std::span<const CommaNumber> commaNumbers) {
  std::vector<DataFileDoubt> doubts;
  for (const CommaNumber& comma : commaNumbers) {
    if (!holdsValues(problem, comma.line)) continue;
    DataFileDoubt doubt{DoubtKind::DecimalComma, comma.line};
    doubt.number = comma.text;
    doubts.push_back(doubt);
  }
  addAsymmetricPairs(problem, doubts);
  for (std::int32_t number = 1; number <= problem.directionCount; ++number) {
    if (frameOf(problem.directions[number - 1]) != DirectionFrame::Other) continue;
    DataFileDoubt doubt{DoubtKind::FrameNotGOrP, problem.records.directions[number - 1].first};
    doubt.direction = number;
    doubts.push_back(doubt);
  }
  addElasticDoubts(problem, doubts);
  std::stable_sort(doubts.begin(), doubts.end(),
                   [](const DataFileDoubt& a, const DataFileDoubt& b) { return a.line < b.line; });
  return doubts;
}

}  // namespace tensor3d
