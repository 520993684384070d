#include "batch_command/table_preparation.hpp"

#include <string_view>
#include <vector>

#include "batch_command/command_texts.hpp"

namespace tensor3d::lote {
namespace {

// A header that could not be read as one says why, before any column is
// said to be missing.
std::string missingText(const batch::MissingColumns& missing, const batch::TableStart& start) {
  if (!missing.named) {
    switch (start.trouble) {
      case batch::HeaderTrouble::utf16: return std::string(texts::utf16Table);
      case batch::HeaderTrouble::oldMacLineEnds: return std::string(texts::oldMacLineEnds);
      case batch::HeaderTrouble::quotedSeparators:
        return std::string(texts::quotedSeparatorsOpen) + start.troubleName +
               std::string(texts::quotedSeparatorsClose);
      case batch::HeaderTrouble::none: break;
    }
  }
  return missingColumnsText(missing);
}

batch::TableSettings settingsFor(const BatchSettings& options, const batch::TableStart& start,
                                 batch::ColumnPlan columns) {
  batch::TableSettings settings;
  settings.dialect = start.dialect;
  settings.columns = std::move(columns);
  settings.analysis = {options.kind, options.engineeringShear, options.directions, options.measures,
                       options.strengths};
  settings.layout = {options.kind, options.directions, options.measures, {}};
  settings.rosette = rosetteOf(options);
  if (options.strengths) settings.layout.criteria = batch::criteriaGiven(*options.strengths);
  settings.keepColumns = options.keepColumns;
  settings.digits = options.digits;
  return settings;
}

// A table whose rows no column identifies loses its other columns, unless
// they are kept: said, so that a solver's element numbers are not dropped
// unseen.
std::string leftOutText(const batch::ColumnPlan& plan) {
  if (plan.id) return {};
  const std::vector<std::string_view> left = batch::columnsLeftOut(plan);
  if (left.empty()) return {};
  std::string text(texts::columnsLeftOut);
  for (const std::string_view name : left) (text += ' ') += name;
  text += texts::columnsLeftOutHint;
  return text;
}

}  // namespace

std::string missingColumnsText(const batch::MissingColumns& missing) {
  if (missing.named) return std::string(texts::missingNamedColumn) + *missing.named;
  std::string text(texts::missingColumns);
  for (const auto name : missing.components) (text += ' ') += name;
  if (!missing.alternatives.empty()) {
    text += texts::alternativesOpen;
    for (const auto name : missing.alternatives) (text += ' ') += name;
    text += texts::alternativesClose;
  }
  return text;
}

std::variant<PreparedTable, std::string> prepareTable(const BatchSettings& options,
                                                      ByteSource& input) {
  auto start = batch::readTableStart(input, options.dialect);
  if (!start) return std::string(texts::noHeader);
  const std::vector<std::string_view> header(start->header.begin(), start->header.end());
  auto columns = batch::findColumns(header, columnRequest(options));
  if (const auto* missing = std::get_if<batch::MissingColumns>(&columns)) {
    return missingText(*missing, *start);
  }
  batch::TableSettings settings =
      settingsFor(options, *start, std::move(std::get<batch::ColumnPlan>(columns)));
  std::string note = settings.keepColumns ? std::string() : leftOutText(settings.columns);
  return PreparedTable{std::move(*start), std::move(settings), std::move(note)};
}

}  // namespace tensor3d::lote
