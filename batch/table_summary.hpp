// What a table's run tells besides its rows: counts and the first failures,
// gathered block by block and joined in the table's order.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "batch/value_histogram.hpp"
#include "criteria/safety_factor.hpp"

namespace tensor3d::batch {

// How many failed rows the summary names.
inline constexpr std::size_t namedFailures = 5;

struct RowFailure {
  // 1 for the first row after the header.
  std::uint64_t row = 0;
  std::string reason;
};

struct SmallestFactor {
  double value = 0;
  std::uint64_t row = 0;
  // The text of the row's identifier; empty without an identifier column.
  std::string id;
};

struct TableSummary {
  std::uint64_t rows = 0;
  std::uint64_t failedRows = 0;
  // The analysed rows whose smallest factor of the criteria given is below
  // 1: the loads they carry pass the limit of at least one criterion.
  std::uint64_t belowOne = 0;
  // The first failures, at most namedFailures.
  std::vector<RowFailure> firstFailures;
  // Each criterion's smallest factor, the first row of equal ones, in the
  // order of Criterion.
  std::array<std::optional<SmallestFactor>, criteria::criterionCount> smallest;
  // The analysed rows' von Mises column: the equivalent stress, or for
  // strains the equivalent strain.
  ValueHistogram vonMises;

  // Joins the summary of the rows that follow these; their row numbers
  // count from the first of them.
  void append(const TableSummary& following);
};

}  // namespace tensor3d::batch
