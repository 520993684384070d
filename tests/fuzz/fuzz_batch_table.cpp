// The batch program's table reader and the analysis of its rows, over
// arbitrary tables (built with small blocks, so that short inputs cross
// blocks and pass the longest row). The input's first byte chooses the size
// of the pieces the table arrives in, one or two threads, a separator
// forced or detected, and whether the input fails half-way; the rest is the
// table. Whatever the pieces and threads, the results are the same; there
// are as many result rows as the table has rows, counted on the whole table
// at once; and a failing input gives a start of the results.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "batch/block_reader.hpp"
#include "batch/table_fields.hpp"
#include "batch/table_run.hpp"

namespace {

using namespace tensor3d::batch;

constexpr std::array<std::size_t, 8> pieceSizes = {SIZE_MAX, 1, 2, 3, 7, 63, 64, 65};
constexpr std::array<std::optional<Separator>, 5> separators = {
    std::nullopt, Separator::comma, Separator::semicolon, Separator::tab, Separator::blanks};

// The table in pieces; with `failAt`, a read error there.
class Pieces final : public tensor3d::ByteSource {
 public:
  Pieces(std::string_view bytes, std::size_t piece, std::size_t failAt)
      : bytes_(bytes), piece_(piece), failAt_(failAt) {}

  std::size_t readSome(char* buffer, std::size_t size) override {
    const std::size_t end = std::min(bytes_.size(), failAt_);
    if (position_ == end) {
      failed_ = end < bytes_.size();
      return 0;
    }
    const std::size_t count = std::min({size, piece_, end - position_});
    std::memcpy(buffer, bytes_.data() + position_, count);
    position_ += count;
    return count;
  }
  [[nodiscard]] bool failed() const override { return failed_; }

 private:
  std::string_view bytes_;
  std::size_t piece_;
  std::size_t failAt_;
  std::size_t position_ = 0;
  bool failed_ = false;
};

class StringSink final : public TableSink {
 public:
  bool write(std::string_view bytes) override {
    text += bytes;
    return true;
  }
  std::string text;
};

class LastProgress final : public TableProgress {
 public:
  void advanced(std::uint64_t rows, std::uint64_t bytesRead) override {
    if (rows < lastRows || bytesRead < lastBytes) std::abort();
    lastRows = rows;
    lastBytes = bytesRead;
  }
  std::uint64_t lastRows = 0;
  std::uint64_t lastBytes = 0;
};

struct Run {
  std::string output;
  TableSummary summary;
  std::uint64_t bytesRead = 0;
  std::uint64_t headerBytes = 0;
  Separator separator = Separator::comma;
  bool started = false;
};

Run runTableOf(std::string_view table, std::optional<Separator> separator, std::size_t piece,
               unsigned threads, std::size_t failAt) {
  Pieces input(table, piece, failAt);
  Run run;
  auto start = readTableStart(input, {separator, std::nullopt});
  // A header cut short stops the command before any row.
  if (!start || input.failed()) return run;
  run.started = true;
  run.headerBytes = start->bytesRead - start->rest.size();
  const std::vector<std::string_view> header(start->header.begin(), start->header.end());
  TableSettings settings;
  settings.dialect = start->dialect;
  run.separator = start->dialect.separator;
  auto columns = findColumns(header, {});
  if (auto* plan = std::get_if<ColumnPlan>(&columns)) {
    settings.columns = std::move(*plan);
  } else {
    // Rows are read all the same: every component from the first column.
    settings.columns.headerNames = start->header;
  }
  settings.keepColumns = true;
  StringSink sink;
  LastProgress progress;
  const TableOutcome outcome =
      runTable(std::move(*start), input, settings, sink, threads, progress);
  run.output = std::move(sink.text);
  run.summary = outcome.summary;
  run.bytesRead = progress.lastBytes;
  return run;
}

// The rows of `rows` (the bytes after the header), counted on all of them at
// once.
std::uint64_t rowCount(std::string_view rows, Separator separator) {
  std::uint64_t count = 0;
  const char* first = rows.data();
  const char* const last = first + rows.size();
  while (first != last) {
    const RowExtent row = rowExtent(first, last, separator, true);
    ++count;
    const char* end = row.end;
    if (row.ending == RowEnding::tooLong) {
      end = static_cast<const char*>(std::memchr(end, '\n', static_cast<std::size_t>(last - end)));
      if (end == nullptr) end = last;
    }
    first = end == last ? last : end + 1;
  }
  return count;
}

bool sameSummary(const TableSummary& a, const TableSummary& b) {
  if (a.rows != b.rows || a.failedRows != b.failedRows ||
      a.firstFailures.size() != b.firstFailures.size()) {
    return false;
  }
  for (std::size_t k = 0; k < a.firstFailures.size(); ++k) {
    if (a.firstFailures[k].row != b.firstFailures[k].row ||
        a.firstFailures[k].reason != b.firstFailures[k].reason) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t choice = bytes[0];
  const std::string_view table(reinterpret_cast<const char*>(bytes + 1), size - 1);
  const std::size_t piece = pieceSizes[choice % 8];
  const unsigned threads = (choice / 8) % 2 + 1;
  const std::optional<Separator> separator = separators[(choice / 16) % 5];
  const bool failing = choice >= 128 && choice % 2 == 1;

  const Run whole = runTableOf(table, separator, SIZE_MAX, 1, SIZE_MAX);
  if (!whole.started) return 0;
  const Run pieces = runTableOf(table, separator, piece, threads, SIZE_MAX);
  if (pieces.output != whole.output || !sameSummary(pieces.summary, whole.summary)) std::abort();
  if (whole.summary.rows > 0 && whole.bytesRead != table.size()) std::abort();
  if (whole.summary.rows != rowCount(table.substr(whole.headerBytes), whole.separator))
    std::abort();
  if (failing) {
    const Run cut = runTableOf(table, separator, piece, threads, table.size() / 2);
    if (cut.started && whole.output.compare(0, cut.output.size(), cut.output) != 0) std::abort();
  }
  return 0;
}
