#include "batch_command/console_messages.hpp"

#include "batch/column_names.hpp"
#include "batch/table_numbers.hpp"
#include "batch_command/command_texts.hpp"
#include "batch_command/console_shown.hpp"
#include "platform/platform.hpp"
#include "textio/number_fields.hpp"

namespace tensor3d::lote {
namespace {

// The summary's factors are read by a person, not by a program.
constexpr int summaryDigits = 6;

std::string countText(std::uint64_t count) {
  std::string text;
  appendInteger(text, static_cast<std::int64_t>(count));
  return text;
}

}  // namespace

void sayLine(std::string_view message) {
  std::string line(texts::messagePrefix);
  line += consoleShown(message);
  line += platform::consoleLineEnd();
  (void)platform::writeAll(platform::standardError(), line);
}

void saySummary(const batch::TableSummary& summary,
                const std::vector<criteria::Criterion>& criteria, bool identified) {
  for (const batch::RowFailure& failure : summary.firstFailures) {
    sayLine(std::string(texts::rowLabel) + countText(failure.row) + ": " + failure.reason);
  }
  sayLine(std::string(texts::rows) + countText(summary.rows));
  sayLine(std::string(texts::failedRows) + countText(summary.failedRows));
  if (!criteria.empty()) sayLine(std::string(texts::rowsBelowOne) + countText(summary.belowOne));
  for (const criteria::Criterion criterion : criteria) {
    const auto& smallest = summary.smallest[static_cast<std::size_t>(criterion)];
    if (!smallest) continue;
    std::string line(texts::smallestOpen);
    line += batch::names::factors[static_cast<std::size_t>(criterion)];
    line += ": ";
    batch::appendNumber(line, smallest->value, summaryDigits, false);
    line += texts::smallestRow;
    line += countText(smallest->row);
    if (identified) {
      line += texts::smallestIdOpen;
      line += smallest->id;
      line += texts::smallestIdClose;
    }
    sayLine(line);
  }
}

}  // namespace tensor3d::lote
