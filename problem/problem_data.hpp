// The problem data file: its records and the read operations a run makes on
// it, in the order the run makes them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "problem/direction_entry.hpp"
#include "problem/problem_kind.hpp"
#include "tensor/elastic_conversion.hpp"
#include "tensor/tensor3.hpp"
#include "textio/free_form_reader.hpp"
#include "textio/io_failure.hpp"
#include "textio/record_reader.hpp"

namespace tensor3d {

inline constexpr std::size_t unitsTextLength = 10;
inline constexpr int titleCount = 5;
// The bytes of a title record that the problem keeps: a record may be of any
// length, and what is kept of it must not be.
inline constexpr std::size_t titleLength = 256;

// The records (lines of the data file, 1 for the first) that one read took
// its values from: a read starts on a new record and goes on into the next
// ones while it lacks values.
struct RecordSpan {
  std::int64_t first = 0;
  std::int64_t last = 0;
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
  // Records 1 to 5, free text that the run passes over: their first bytes,
  // without the line end, for a program that shows them.
  std::array<std::string, titleCount> titles;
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

// The item of the problem a read was after; the free-text records before an
// item count as part of it.
enum class ProblemItem {
  Kind,
  Units,
  TensorRow1,
  TensorRow2,
  TensorRow3,
  DirectionCount,
  Direction,
  ElasticConstants,
};

// A read of the data file that failed: its facts, and the item it was after
// (`direction`: the entry's number, 1 to 20, for a Direction; else 0).
struct ProblemReadFailure {
  IoFailure failure;
  ProblemItem item = ProblemItem::Kind;
  std::int32_t direction = 0;
};

// Nothing once the item is read; the failure otherwise.
using ProblemRead = std::optional<ProblemReadFailure>;

class ProblemDataReader {
 public:
  // `shownName` is the data file as failures name it.
  ProblemDataReader(RecordReader& records, std::string shownName);

  // Records 1 to 12: the kind, the units and the tensor rows. A kind outside
  // 1 to 4 is a conversion error as soon as it is read.
  [[nodiscard]] ProblemRead readProblemHeader(ProblemData& problem);
  // The number of directions. More than the list holds is a conversion
  // error as soon as it is read.
  [[nodiscard]] ProblemRead readDirectionCount(ProblemData& problem);
  // Entry `number` (from 1): the frame text, then the three components; its
  // unit vector is formed at once.
  [[nodiscard]] ProblemRead readDirectionEntry(ProblemData& problem, std::int32_t number);
  // Kinds 3 and 4: a skipped record, then E and nu; G is derived at once.
  [[nodiscard]] ProblemRead readElasticConstants(ProblemData& problem);

 private:
  [[nodiscard]] std::optional<IoFailure> skipRecord();
  // The first bytes of the current record, up to titleLength.
  std::string recordStart();
  // A read of `targets` that notes the records it took them from in `span`.
  [[nodiscard]] std::optional<IoFailure> read(RecordSpan& span,
                                              std::initializer_list<ReadTarget> targets);

  RecordReader& records_;
  FreeFormReader reader_;
};

// The whole problem at once, for a program that shows nothing before it has
// read everything: the header, the direction list and, for kinds 3 and 4,
// the elastic constants.
[[nodiscard]] ProblemRead readProblem(ProblemDataReader& data, ProblemData& problem);

}  // namespace tensor3d
