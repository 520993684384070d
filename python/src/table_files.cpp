#include "python/src/table_files.hpp"

#include <limits>

#include "batch/block_analysis.hpp"
#include "batch/block_reader.hpp"
#include "batch/row_cursor.hpp"
#include "batch/row_error_texts.hpp"
#include "batch/table_fields.hpp"
#include "batch_command/command_texts.hpp"
#include "batch_command/table_output.hpp"
#include "batch_command/table_preparation.hpp"
#include "platform/platform.hpp"
#include "textio/handle_byte_source.hpp"

namespace tensor3d::python {
namespace {

class NoProgress final : public batch::TableProgress {
 public:
  void advanced(std::uint64_t, std::uint64_t) override {}
};

}  // namespace

std::variant<TableRows, std::string> readTableRows(const lote::BatchOptions& options, int input) {
  HandleByteSource source(platform::FileHandle{input});
  auto prepared = lote::prepareTable(options, source);
  if (auto* problem = std::get_if<std::string>(&prepared)) return std::move(*problem);
  auto& [start, settings, note] = std::get<lote::PreparedTable>(prepared);
  TableRows table;
  table.header = settings.columns.headerNames;
  if (settings.columns.id) table.ids.emplace();
  // Only a block's numbers are kept, never results that grow with its rows.
  batch::BlockReader reader(source, std::move(start.rest), start.inputEnded,
                            settings.dialect.separator, std::numeric_limits<std::size_t>::max());
  batch::RowBlock block;
  std::vector<std::string_view> fields;
  std::array<double, 6> components{};
  std::string reason;
  std::string scratch;
  std::uint64_t row = 0;
  const std::optional<std::size_t> idColumn = settings.columns.id;
  const auto add = [&](bool read) {
    if (!read) {
      components.fill(std::numeric_limits<double>::quiet_NaN());
      table.failures.emplace_back(row, reason);
    }
    table.components.insert(table.components.end(), components.begin(), components.end());
    if (idColumn) {
      const std::size_t id = *idColumn;
      table.ids->emplace_back(id < fields.size() ? batch::fieldText(fields[id], scratch)
                                                 : std::string_view());
    }
    ++row;
  };
  while (reader.next(block)) {
    if (block.tooLongRow) {
      fields.clear();
      reason = batch::tooLongRowText();
      add(false);
      continue;
    }
    batch::RowCursor cursor(block.rows, settings.dialect.separator);
    while (cursor.next(fields)) {
      if (cursor.quoteUnclosed()) {
        reason = batch::texts::unclosedQuote;
        add(false);
      } else {
        add(batch::readComponents(fields, settings, components, reason));
      }
    }
  }
  if (source.failed()) {
    return std::string(lote::texts::inputNotRead) + options.inputName.value_or("") +
           std::string(lote::texts::readFailed);
  }
  return table;
}

std::variant<TableRun, RunProblem> runTableFiles(const lote::BatchOptions& options, int input,
                                                 const std::string& outputName, unsigned threads) {
  HandleByteSource source(platform::FileHandle{input});
  auto prepared = lote::prepareTable(options, source);
  if (auto* problem = std::get_if<std::string>(&prepared))
    return RunProblem{true, std::move(*problem)};
  auto& [start, settings, note] = std::get<lote::PreparedTable>(prepared);
  if (platform::namesOpenFile(platform::FileHandle{input}, outputName)) {
    return RunProblem{true, std::string(lote::texts::outputIsInput)};
  }
  const std::string notWritten = std::string(lote::texts::outputNotWritten) + outputName;
  // Written beside its name and put in place whole, as the program does: a
  // failure leaves an older file as it was.
  lote::TableOutput output(outputName);
  if (output.failure() != lote::OutputFailure::None) return RunProblem{false, notWritten};
  NoProgress progress;
  TableRun run;
  run.criteria = settings.layout.criteria;
  run.outcome = batch::runTable(std::move(start), source, settings, output, threads, progress);
  const lote::OutputFailure failure = output.finish(!source.failed() && run.outcome.written);
  if (source.failed()) {
    return RunProblem{false, std::string(lote::texts::inputNotRead) +
                                 options.inputName.value_or("") +
                                 std::string(lote::texts::readFailed)};
  }
  if (failure != lote::OutputFailure::None || !run.outcome.written) {
    return RunProblem{false, notWritten + std::string(lote::texts::notStored)};
  }
  return run;
}

}  // namespace tensor3d::python
