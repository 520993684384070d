// The engine module's entry for a table of tensors, the page's "Lote" part:
// the batch program's own stages on one thread, the table pulled in pieces
// from JavaScript and its results handed back block by block, so that
// neither a table nor its results are ever held whole in the module's
// memory. The summary and the von Mises histogram come back as one
// JavaScript object at the end.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "batch/column_names.hpp"
#include "batch/table_run.hpp"
#include "batch/value_histogram.hpp"
#include "batch_command/batch_settings.hpp"
#include "batch_command/command_texts.hpp"
#include "batch_command/table_preparation.hpp"
#include "criteria/criteria_texts.hpp"
#include "textio/byte_source.hpp"
#include "textio/data_file_text.hpp"

namespace {

using emscripten::val;
using namespace tensor3d;

// `table.read(size)`: the table's next bytes, at most `size` of them, as a
// Uint8Array; an empty one at its end.
class PulledTable final : public ByteSource {
 public:
  explicit PulledTable(val table) : table_(std::move(table)) {}

  std::size_t readSome(char* buffer, std::size_t size) override {
    const val piece = table_.call<val>("read", static_cast<double>(size));
    const std::size_t count = std::min(size, piece["length"].as<std::size_t>());
    val(emscripten::typed_memory_view(count, reinterpret_cast<unsigned char*>(buffer)))
        .call<void>("set", piece.call<val>("subarray", 0, static_cast<double>(count)));
    return count;
  }

 private:
  val table_;
};

// `table.write(bytes)`: the results' next bytes, a view that the call must
// copy; `table.progress(rows, bytesRead)` after each block.
class HandedResults final : public batch::TableSink, public batch::TableProgress {
 public:
  explicit HandedResults(val table) : table_(std::move(table)) {}

  bool write(std::string_view bytes) override {
    table_.call<void>("write",
                      val(emscripten::typed_memory_view(
                          bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data()))));
    return true;
  }

  void advanced(std::uint64_t rows, std::uint64_t bytesRead) override {
    table_.call<void>("progress", static_cast<double>(rows), static_cast<double>(bytesRead));
  }

 private:
  val table_;
};

val histogramOf(const batch::ValueHistogram& histogram) {
  val edges = val::array();
  val counts = val::array();
  for (std::size_t k = 0; k <= batch::ValueHistogram::binCount; ++k) {
    edges.call<void>("push", static_cast<double>(k) * histogram.width());
  }
  // The drawing's height: the largest count, at least one.
  std::uint64_t scale = 1;
  for (const std::uint64_t count : histogram.counts()) {
    counts.call<void>("push", static_cast<double>(count));
    scale = std::max(scale, count);
  }
  val shown = val::object();
  shown.set("edges", edges);
  shown.set("counts", counts);
  shown.set("scale", static_cast<double>(scale));
  return shown;
}

val summaryOf(const batch::TableSummary& summary, const batch::TableSettings& settings) {
  val shown = val::object();
  shown.set("rows", static_cast<double>(summary.rows));
  shown.set("failedRows", static_cast<double>(summary.failedRows));
  shown.set("belowOne", static_cast<double>(summary.belowOne));
  val failures = val::array();
  for (const batch::RowFailure& failure : summary.firstFailures) {
    val row = val::object();
    row.set("row", static_cast<double>(failure.row));
    row.set("reason", val(utf8TextOfBytes(failure.reason)));
    failures.call<void>("push", row);
  }
  shown.set("firstFailures", failures);
  shown.set("identified", settings.columns.id.has_value());
  shown.set("idColumn",
            settings.columns.id
                ? val(utf8TextOfBytes(settings.columns.headerNames[*settings.columns.id]))
                : val::null());
  val smallest = val::array();
  for (const criteria::Criterion criterion : settings.layout.criteria) {
    const auto k = static_cast<std::size_t>(criterion);
    val shownFactor = val::object();
    shownFactor.set("column", val(std::string(batch::names::factors[k])));
    shownFactor.set("criterion", val(std::string(criteria::criterionName(criterion))));
    const auto& factor = summary.smallest[k];
    shownFactor.set("value", factor ? val(factor->value) : val::null());
    shownFactor.set("row", factor ? val(static_cast<double>(factor->row)) : val::null());
    shownFactor.set("id", factor ? val(utf8TextOfBytes(factor->id)) : val::null());
    smallest.call<void>("push", shownFactor);
  }
  shown.set("smallest", smallest);
  shown.set("histogram", histogramOf(summary.vonMises));
  return shown;
}

// The settings of the Lote part's fields, named as tensor3d-lote's options
// without their dashes: true for one that is on or off ("conservar"), the
// text typed for one that takes a value ("fluencia": "250"), and under
// "columnas" the header's name of each column named, by its key ({id:
// "Element", xx: "S11"}). Taken by the functions that take the options, so
// that a field is refused with an option's words.
std::variant<lote::BatchSettings, std::string> settingsOf(const val& fields) {
  lote::BatchSettings settings;
  const auto text = [](const val& value) { return val::global("String")(value).as<std::string>(); };
  const auto keys = [](const val& object) {
    return emscripten::vecFromJSArray<std::string>(val::global("Object").call<val>("keys", object));
  };
  for (const std::string& name : keys(fields)) {
    const val value = fields[name];
    std::optional<std::string> problem;
    if (name == "columnas" && value.typeOf().as<std::string>() == "object") {
      for (const std::string& key : keys(value)) {
        problem = lote::chooseColumn(settings, key, text(value[key]));
        if (problem) break;
      }
    } else if (value.typeOf().as<std::string>() == "boolean" && !lote::takesValue(name)) {
      // Off is known by turning on a setting no one reads.
      lote::BatchSettings off;
      if (!lote::turnOn(value.as<bool>() ? settings : off, name))
        problem = std::string(lote::texts::unknownArgument) + "--" + name;
    } else if (lote::takesValue(name)) {
      problem = lote::takeSetting(settings, name, text(value));
    } else {
      problem = std::string(lote::texts::unknownArgument) + "--" + name;
    }
    if (problem) return *problem;
  }
  if (auto problem = lote::settingsProblem(settings)) return *problem;
  return settings;
}

// Gives {problem} when the settings or the table's header are refused (the
// command's console text), otherwise {summary} and, when the console would
// say one before the run, {note}.
val analyseTableOf(const val& fields, const val& table) {
  val result = val::object();
  const auto settings = settingsOf(fields);
  if (const auto* problem = std::get_if<std::string>(&settings)) {
    result.set("problem", val(*problem));
    return result;
  }
  PulledTable input(table);
  auto prepared = lote::prepareTable(std::get<lote::BatchSettings>(settings), input);
  if (const auto* problem = std::get_if<std::string>(&prepared)) {
    result.set("problem", val(*problem));
    return result;
  }
  auto& [start, tableSettings, note] = std::get<lote::PreparedTable>(prepared);
  HandedResults results(table);
  const batch::TableOutcome outcome =
      batch::runTable(std::move(start), input, tableSettings, results, 1, results);
  result.set("summary", summaryOf(outcome.summary, tableSettings));
  if (!note.empty()) result.set("note", val(utf8TextOfBytes(note)));
  return result;
}

}  // namespace

EMSCRIPTEN_BINDINGS(tensor3d_batch_engine) {
  emscripten::function("analyseTableOf", &analyseTableOf);
}
