#include "batch/block_analysis.hpp"

#include <array>
#include <vector>

#include "batch/column_names.hpp"
#include "batch/row_cursor.hpp"
#include "batch/row_error_texts.hpp"
#include "batch/row_limits.hpp"
#include "batch/row_writer.hpp"
#include "batch/table_fields.hpp"
#include "batch/table_numbers.hpp"
#include "platform/platform.hpp"
#include "textio/number_fields.hpp"

namespace tensor3d::batch {
namespace {

std::string_view failureText(NumberFailure failure) {
  switch (failure) {
    case NumberFailure::empty: return texts::emptyValue;
    case NumberFailure::otherDecimalMark: return texts::wrongDecimalMark;
    case NumberFailure::outOfRange: return texts::outOfRange;
    case NumberFailure::notFinite: return texts::notFinite;
    case NumberFailure::notNumber:
    case NumberFailure::none: break;
  }
  return texts::notANumber;
}

// The input's fields that go before the results. A field whose quote never
// closed is written as a text, so that its quote opens nothing in the
// results either.
void writeKeptFields(RowWriter& row, const std::vector<std::string_view>& fields,
                     const TableSettings& settings, bool quoteUnclosed) {
  const auto write = [&](std::size_t i) {
    if (i >= fields.size()) {
      row.empty();
    } else if (quoteUnclosed) {
      row.text(fields[i]);
    } else {
      row.raw(fields[i]);
    }
  };
  if (settings.keepColumns) {
    for (std::size_t i = 0; i < settings.columns.headerNames.size(); ++i) write(i);
  } else if (settings.columns.id) {
    write(*settings.columns.id);
  }
}

// A row without results, for `reason`.
void writeFailure(RowWriter& row, const std::string& reason, const TableSettings& settings,
                  TableSummary& summary) {
  writeNoResults(row, settings.layout);
  row.text(reason);
  ++summary.failedRows;
  if (summary.firstFailures.size() < namedFailures) {
    summary.firstFailures.push_back({summary.rows, reason});
  }
}

void noteSmallest(const RowResult& result, const std::vector<std::string_view>& fields,
                  const TableSettings& settings, TableSummary& summary) {
  bool belowOne = false;
  for (const criteria::Criterion criterion : settings.layout.criteria) {
    const auto& factor = result.factors.of(criterion);
    belowOne = belowOne || (factor.value && *factor.value < 1.0);
    auto& smallest = summary.smallest[static_cast<std::size_t>(criterion)];
    if (!factor.value || (smallest && !(*factor.value < smallest->value))) continue;
    std::string scratch;
    const std::string_view id =
        settings.columns.id ? fieldText(fields[*settings.columns.id], scratch) : std::string_view();
    smallest = SmallestFactor{*factor.value, summary.rows, std::string(id)};
  }
  if (belowOne) ++summary.belowOne;
}

}  // namespace

std::string tooLongRowText() {
  std::string reason(texts::tooLongBefore);
  appendInteger(reason, static_cast<std::int64_t>(longestRow));
  reason += texts::tooLongAfter;
  return reason;
}

void writeHeader(std::string& out, const TableSettings& settings) {
  RowWriter row(out, settings.dialect, settings.digits);
  if (settings.keepColumns) {
    for (const std::string& name : settings.columns.headerNames) row.text(name);
  } else if (settings.columns.id) {
    row.text(settings.columns.headerNames[*settings.columns.id]);
  }
  writeResultNames(row, settings.layout);
  row.raw(names::error);
  row.end();
}

// Reads the row's components; on failure `reason` says why.
bool readComponents(const std::vector<std::string_view>& fields, const TableSettings& settings,
                    std::array<double, 6>& components, std::string& reason) {
  const std::size_t expected = settings.columns.headerNames.size();
  if (fields.empty() ||
      (fields.size() == 1 && fields[0].find_first_not_of(" \t\r") == std::string_view::npos)) {
    reason = texts::emptyRow;
    return false;
  }
  if (fields.size() != expected) {
    reason = texts::fieldCountBefore;
    appendInteger(reason, static_cast<std::int64_t>(fields.size()));
    reason += texts::fieldCountMiddle;
    appendInteger(reason, static_cast<std::int64_t>(expected));
    return false;
  }
  std::string scratch;
  for (std::size_t k = 0; k < settings.columns.read; ++k) {
    const std::size_t column = settings.columns.components[k];
    const NumberFailure failure = readNumber(fieldText(fields[column], scratch),
                                             settings.dialect.decimalComma, components[k]);
    if (failure != NumberFailure::none) {
      reason = settings.columns.headerNames[column];
      reason += failureText(failure);
      return false;
    }
  }
  if (settings.rosette) {
    components = rosetteStresses(*settings.rosette, {components[0], components[1], components[2]});
  }
  return true;
}

void analyseBlock(std::string_view rows, const TableSettings& settings, BlockOutcome& outcome) {
  // Whatever thread or caller: the numbers are those of WebAssembly's and
  // every processor's plain double arithmetic.
  const platform::FloatingPointModeScope mode(platform::FloatingPointModeScope::DenormalsKept{});
  outcome.output.clear();
  outcome.summary = {};
  RowWriter row(outcome.output, settings.dialect, settings.digits);
  std::vector<std::string_view> fields;
  std::string reason;
  std::array<double, 6> components{};
  RowCursor cursor(rows, settings.dialect.separator);
  while (cursor.next(fields)) {
    ++outcome.summary.rows;
    const bool unclosed = cursor.quoteUnclosed();
    writeKeptFields(row, fields, settings, unclosed);
    RowResult result;
    bool analysed = false;
    if (unclosed) {
      reason = texts::unclosedQuote;
    } else if (readComponents(fields, settings, components, reason)) {
      result = analyseRow(components, settings.analysis);
      analysed = isFinite(result);
      if (!analysed) reason = texts::resultNotFinite;
    }
    if (analysed) {
      writeResults(row, result, settings.layout);
      row.empty();
      noteSmallest(result, fields, settings, outcome.summary);
      outcome.summary.vonMises.add(result.measures[1]);
    } else {
      writeFailure(row, reason, settings, outcome.summary);
    }
    row.end();
  }
}

void analyseTooLongRow(const TableSettings& settings, BlockOutcome& outcome) {
  outcome.output.clear();
  outcome.summary = {};
  RowWriter row(outcome.output, settings.dialect, settings.digits);
  outcome.summary.rows = 1;
  writeKeptFields(row, {}, settings, false);
  writeFailure(row, tooLongRowText(), settings, outcome.summary);
  row.end();
}

}  // namespace tensor3d::batch
