// The problem data file: its records and the four read operations the run
// makes on it, in the order the run makes them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "problem/direction_entry.hpp"
#include "problem/problem_kind.hpp"
#include "tensor/elastic_conversion.hpp"
#include "tensor/matrix10.hpp"
#include "textio/free_form_reader.hpp"
#include "textio/record_reader.hpp"

namespace tensor3d {

inline constexpr std::size_t unitsTextLength = 10;

// The records (lines of the data file, 1 for the first) that one read took
// its values from: a read starts on a new record and goes on into the next
// ones while it lacks values.
struct RecordSpan {
  std::size_t first = 0;
  std::size_t last = 0;
};

// Where each item of the problem was read, for messages that name the line.
struct ProblemRecords {
  RecordSpan kind;
  RecordSpan units;
  std::array<RecordSpan, 3> rows;
  RecordSpan directionCount;
  std::array<RecordSpan, maxDirections> directions;
  RecordSpan elastic;
};

// What the data file yields. Fields a null value skips keep these blanks and
// zeros.
struct ProblemData {
  ProblemKind kind = 0;
  std::array<char, unitsTextLength> unitsText{' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  Tensor3 tensor;
  std::int32_t directionCount = 0;
  std::array<DirectionEntry, maxDirections> directions{};
  ElasticConstants elastic;
  ProblemRecords records;
};

// The units text as the report shows it: all 10 characters.
inline std::string_view unitsTextOf(const ProblemData& problem) {
  return {problem.unitsText.data(), problem.unitsText.size()};
}

class ProblemDataReader {
 public:
  // `shownName` is the data file as failures name it (its full path).
  ProblemDataReader(RecordReader& records, std::string shownName);

  // Records 1 to 12: the kind, the units and the tensor rows. A kind outside
  // 1 to 4 ends the run as a conversion error as soon as it is read.
  void readProblemHeader(ProblemData& problem);
  // The number of directions. More than the list holds ends the run as a
  // conversion error as soon as it is read.
  void readDirectionCount(ProblemData& problem);
  // One entry: the frame text, then the three components; returns the
  // records they came from.
  RecordSpan readDirectionEntry(DirectionEntry& entry);
  // Kinds 3 and 4: a skipped record, then E and nu; returns the records of
  // E and nu.
  RecordSpan readElasticConstants(ElasticConstants& elastic);

 private:
  void skipRecord();
  // Reads `targets` and tells the records they came from.
  RecordSpan readSpan(std::initializer_list<ReadTarget> targets);
  [[noreturn]] void failConversion() const;

  RecordReader& records_;
  FreeFormReader reader_;
  std::string shownName_;
};

}  // namespace tensor3d
