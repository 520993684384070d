// The rows of one block of a table: read, analysed and written in the
// table's dialect. Blocks are independent, so that threads can share them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "batch/result_columns.hpp"
#include "batch/rosette_rows.hpp"
#include "batch/table_columns.hpp"
#include "batch/table_dialect.hpp"
#include "batch/table_summary.hpp"

namespace tensor3d::batch {

struct TableSettings {
  TableDialect dialect;
  ColumnPlan columns;
  AnalysisSettings analysis;
  ResultLayout layout;
  // The rows hold a rosette's readings (the plan's first three columns),
  // analysed as the stresses they give.
  std::optional<RosetteSettings> rosette;
  // Every input column is written before the results; otherwise the
  // identifier's alone, when there is one.
  bool keepColumns = false;
  // Significant digits of the numbers written.
  int digits = 17;
};

struct BlockOutcome {
  std::string output;
  TableSummary summary;
};

// Reads the components of a row split into `fields`, in the order xx, yy,
// zz, xy, yz, xz (from a rosette's readings, the stresses they give);
// otherwise `reason` gets why not, as the row's error field says it.
bool readComponents(const std::vector<std::string_view>& fields, const TableSettings& settings,
                    std::array<double, 6>& components, std::string& reason);

// The header row of the results table.
void writeHeader(std::string& out, const TableSettings& settings);

// `rows` holds whole rows, each ended by a line feed but perhaps the last
// one of the table. Fills `outcome` (whose buffer is reused).
void analyseBlock(std::string_view rows, const TableSettings& settings, BlockOutcome& outcome);

// Why a row longer than the longest row is in error.
std::string tooLongRowText();

// One row longer than the longest row, whose bytes were passed over: a row
// in error, with its kept fields empty.
void analyseTooLongRow(const TableSettings& settings, BlockOutcome& outcome);

}  // namespace tensor3d::batch
