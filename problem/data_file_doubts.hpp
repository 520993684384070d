// Facts of a data file that read without error but are most likely not what
// its author meant. The run reads them as the free-form rule says; a program
// may warn about them, naming the line.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "problem/decimal_comma_watch.hpp"
#include "problem/problem_data.hpp"

namespace tensor3d {

enum class DoubtKind {
  DecimalComma,        // a comma between two digits on a line the values came from
  TensorNotSymmetric,  // T(i, j) differs from T(j, i)
  FrameNotGOrP,        // a direction's frame text is neither G nor P
  ModulusNotPositive,  // E <= 0
  PoissonOutOfRange,   // nu outside (-1, 0.5)
};

struct DataFileDoubt {
  DoubtKind kind;
  std::int64_t line;           // where it stands (for a tensor pair: the row of T(i, j))
  std::int64_t otherLine = 0;  // TensorNotSymmetric: the row of T(j, i)
  int row = 0;                 // TensorNotSymmetric: i and j, i < j
  int column = 0;
  std::int32_t direction = 0;  // FrameNotGOrP: the direction's number
  float value = 0.0f;          // T(i, j), E or nu
  float otherValue = 0.0f;     // T(j, i)
  std::string number{};        // DecimalComma: the first number written with one
};

// The doubts about `problem` as read, in the order of the lines they name
// first. `commaNumbers` are the lines with a comma between two digits
// (DecimalCommaWatch); only those that values were read from count.
std::vector<DataFileDoubt> dataFileDoubts(const ProblemData& problem,
                                          std::span<const CommaNumber> commaNumbers);

}  // namespace tensor3d
