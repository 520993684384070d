// A run's first stage, shared by the command and the page's engine: the
// table's header read, its columns found and the settings of its rows made
// from the options.
#pragma once

#include <string>
#include <variant>

#include "batch/block_analysis.hpp"
#include "batch/table_run.hpp"
#include "batch_command/batch_options.hpp"
#include "textio/byte_source.hpp"

namespace tensor3d::lote {

struct PreparedTable {
  batch::TableStart start;
  batch::TableSettings settings;
  // What the console says before the run, when anything: the columns no
  // identifier keeps in the results.
  std::string note;
};

// The console's text that names the columns a header lacks.
std::string missingColumnsText(const batch::MissingColumns& missing);

// The table ready to run; otherwise the console's text that says why not
// (no header, columns missing).
std::variant<PreparedTable, std::string> prepareTable(const BatchSettings& options,
                                                      ByteSource& input);

}  // namespace tensor3d::lote
