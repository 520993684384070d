// The data file's writer, the reader's counterpart: a problem as a form
// holds it, every number as typed, written in the layout of the bundled
// examples, so that the reader (problem_data.hpp) reads that same problem.
// A typed number the reader would take for more than one value never
// reaches the text: the writer refuses it and names where it stands.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "problem/problem_data.hpp"
#include "problem/problem_kind.hpp"

namespace tensor3d {

// One entry of the direction list: its frame ("G", "P" or another text)
// and its three components as typed.
struct TypedDirection {
  std::string frame;
  std::array<std::string, 3> components;
};

struct TypedProblem {
  // Only the first titleCount are written; missing ones are empty records.
  std::vector<std::string> titles;
  ProblemKind kind = stressOnly;
  std::string units;
  std::array<std::array<std::string, 3>, 3> tensor;
  std::vector<TypedDirection> directions;
  // E and nu, written for the kinds converted by Hooke's law.
  std::array<std::string, 2> constants;
};

// A typed number that holds more than one value: the item it belongs to
// (the tensor's rows as TensorRow1..3), which one of its kind (the tensor's
// row, 1 to 3, or the entry of the direction list, 1 for the first; 0 for
// the constants) and the place among the item's numbers (0 for the first).
struct RefusedNumber {
  ProblemItem item;
  std::int32_t index = 0;
  std::size_t place = 0;
};

// A typed number as the data file holds it: a decimal comma written as a
// point, the minus sign as a hyphen, blanks around it dropped, an empty
// field a zero; nothing when the reader would find more than one value in
// it (a blank, a slash, a repeat count, a quoted text).
std::optional<std::string> numberText(std::string_view typed);

// Each item's records, as the examples write them and a form's edit
// rewrites them in place.
std::string kindRecord(ProblemKind kind);
// Units with a blank, a comma, a slash or an apostrophe, or none at all,
// are read whole only between apostrophes, an apostrophe in them doubled.
std::string unitsRecord(std::string_view units);
std::optional<std::string> rowRecord(const std::array<std::string, 3>& row);
std::string countRecord(std::size_t count);
std::optional<std::string> directionRecord(const TypedDirection& direction);
// The free-text record before the constants, then theirs.
std::optional<std::array<std::string, 2>> constantsRecords(const std::array<std::string, 2>& typed);

// Every typed number the writer refuses, in the order of the file.
std::vector<RefusedNumber> refusedNumbers(const TypedProblem& problem);

// The whole data file, each record ended by a line feed; nothing when a
// number is refused.
std::optional<std::string> dataFileText(const TypedProblem& problem);

}  // namespace tensor3d
