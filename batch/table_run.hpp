// A whole table: its header read first, so that the columns can be found
// before anything is written; then its rows, block by block, analysed by
// several threads where the build has them and written in the table's
// order. Memory stays bounded whatever the table's size.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/block_analysis.hpp"
#include "batch/table_dialect.hpp"
#include "batch/table_summary.hpp"
#include "textio/byte_source.hpp"

namespace tensor3d::batch {

// Where the results table goes.
class TableSink {
 public:
  virtual ~TableSink() = default;
  // False when the bytes could not be stored.
  virtual bool write(std::string_view bytes) = 0;
};

// Told after each block, in the table's order, on the thread that runs the
// table.
class TableProgress {
 public:
  virtual ~TableProgress() = default;
  virtual void advanced(std::uint64_t rows, std::uint64_t bytesRead) = 0;
};

// What the header shows of a table that is not written as the program reads
// tables; it explains columns that are not found.
enum class HeaderTrouble {
  none,
  // Two bytes a character (a null byte in the header, or its byte order
  // mark).
  utf16,
  // Lines ended by a carriage return alone, so that the header runs on.
  oldMacLineEnds,
  // A name between quotes that holds a comma, a semicolon or a tab.
  quotedSeparators,
};

struct TableStart {
  TableDialect dialect;
  HeaderTrouble trouble = HeaderTrouble::none;
  // With quotedSeparators: the first such name, quotes removed.
  std::string troubleName;
  // The header's fields as written.
  std::vector<std::string> header;
  // Bytes read past the header row, and the count of all read so far.
  std::string rest;
  std::uint64_t bytesRead = 0;
  bool inputEnded = false;
};

// The header row and the dialect it shows; nothing for an input without a
// single byte.
std::optional<TableStart> readTableStart(ByteSource& input, const DialectChoice& choice);

struct TableOutcome {
  TableSummary summary;
  // False when the sink refused bytes; the run stopped there.
  bool written = true;
};

// The threads the machine runs at once; 1 where the build has no threads.
unsigned availableThreads();

// Writes the results' header, then the results of every row. `threads` is
// how many analyse blocks at once (1: the calling thread alone).
TableOutcome runTable(TableStart start, ByteSource& input, const TableSettings& settings,
                      TableSink& output, unsigned threads, TableProgress& progress);

}  // namespace tensor3d::batch
