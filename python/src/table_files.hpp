// Tables in open files, read and analysed by the batch program's own reader,
// analysis and writer, without its console: what went wrong is returned.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "batch/table_run.hpp"
#include "batch_command/batch_options.hpp"

namespace tensor3d::python {

struct TableRows {
  // Six a row, xx, yy, zz, xy, yz, xz; NaN for a row that cannot be read.
  std::vector<double> components;
  // The identifier column's texts, when the table has one.
  std::optional<std::vector<std::string>> ids;
  // The rows that cannot be read, counted from 0 after the header, and why.
  std::vector<std::pair<std::uint64_t, std::string>> failures;
  // The header's names, quotes removed.
  std::vector<std::string> header;
};

// The rows of the table open as file descriptor `input`; the console's text
// otherwise (no header, columns missing).
std::variant<TableRows, std::string> readTableRows(const lote::BatchOptions& options, int input);

struct TableRun {
  batch::TableOutcome outcome;
  // The criteria whose factors were written.
  std::vector<criteria::Criterion> criteria;
};

// Why a run stopped short, in tensor3d-lote's words.
struct RunProblem {
  // The table or the options cannot be used; otherwise the output cannot be
  // opened or stored.
  bool misused = true;
  std::string message;
};

// Writes to the file `outputName` the results table of the table open as
// `input`, with `threads` threads: the bytes tensor3d-lote writes for the
// same options, the output created as it creates it (once the table's
// columns are found, never over the input).
std::variant<TableRun, RunProblem> runTableFiles(const lote::BatchOptions& options, int input,
                                                 const std::string& outputName, unsigned threads);

}  // namespace tensor3d::python
