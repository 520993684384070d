// The engine's entry point for the data file's writer (problem/
// data_file_writer.hpp): the form's problem in, every number as typed; out,
// the data file's text, each item's records for an edit placed in a text the
// person wrote, and the numbers refused. Names and layout only are chosen
// here.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "problem/data_file_writer.hpp"

namespace {

using emscripten::val;
using namespace tensor3d;

std::string textAt(const val& values, std::size_t index) { return values[index].as<std::string>(); }

template <std::size_t N>
std::array<std::string, N> textsOf(const val& values) {
  std::array<std::string, N> texts;
  for (std::size_t i = 0; i < N; ++i) texts[i] = textAt(values, i);
  return texts;
}

// {titles, kind, units, tensor (three rows of three), directions [{frame,
// components}], constants [E, nu]}: the kind a number, every other value
// a string.
TypedProblem typedProblemOf(const val& form) {
  TypedProblem problem;
  const val titles = form["titles"];
  const auto titleCount = titles["length"].as<std::size_t>();
  for (std::size_t i = 0; i < titleCount; ++i) problem.titles.push_back(textAt(titles, i));
  problem.kind = form["kind"].as<ProblemKind>();
  problem.units = form["units"].as<std::string>();
  for (std::size_t row = 0; row < 3; ++row) problem.tensor[row] = textsOf<3>(form["tensor"][row]);
  const val directions = form["directions"];
  const auto count = directions["length"].as<std::size_t>();
  for (std::size_t i = 0; i < count; ++i) {
    problem.directions.push_back(
        {directions[i]["frame"].as<std::string>(), textsOf<3>(directions[i]["components"])});
  }
  problem.constants = textsOf<2>(form["constants"]);
  return problem;
}

val textOrNull(const std::optional<std::string>& text) { return text ? val(*text) : val::null(); }

// The item of a refused number as a read failure names it (engine_exports.cpp).
const char* refusedItemName(ProblemItem item) {
  switch (item) {
    case ProblemItem::TensorRow1:
    case ProblemItem::TensorRow2:
    case ProblemItem::TensorRow3: return "row";
    case ProblemItem::Direction: return "direction";
    default: break;
  }
  return "constants";
}

val recordsOf(const TypedProblem& problem) {
  val records = val::object();
  records.set("kind", val(kindRecord(problem.kind)));
  records.set("units", val(unitsRecord(problem.units)));
  val rows = val::array();
  for (const auto& row : problem.tensor) rows.call<void>("push", textOrNull(rowRecord(row)));
  records.set("rows", rows);
  records.set("count", val(countRecord(problem.directions.size())));
  val directions = val::array();
  for (const TypedDirection& direction : problem.directions) {
    directions.call<void>("push", textOrNull(directionRecord(direction)));
  }
  records.set("directions", directions);
  val constants = val::null();
  if (const auto written = constantsRecords(problem.constants)) {
    constants = val::array();
    for (const std::string& record : *written) constants.call<void>("push", val(record));
  }
  records.set("constants", constants);
  return records;
}

val writtenDataFile(const val& form) {
  const TypedProblem problem = typedProblemOf(form);
  val refused = val::array();
  for (const RefusedNumber& number : refusedNumbers(problem)) {
    val shown = val::object();
    shown.set("item", val(refusedItemName(number.item)));
    shown.set("index", number.index);
    shown.set("place", static_cast<double>(number.place));
    refused.call<void>("push", shown);
  }
  val written = val::object();
  written.set("text", textOrNull(dataFileText(problem)));
  written.set("records", recordsOf(problem));
  written.set("refused", refused);
  return written;
}

}  // namespace

EMSCRIPTEN_BINDINGS(tensor3d_data_file_writer) {
  emscripten::function("writtenDataFile", &writtenDataFile);
}
