// The glue between Python and the batch program's analysis and tables: numpy
// arrays in and out, the options read by the program's own reader, the work
// done without the interpreter's lock. What went wrong comes back as a value
// (a kind, a row, the program's message), which the Python side raises.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <string>
#include <string_view>
#include <vector>

#include "batch/column_names.hpp"
#include "batch/row_error_texts.hpp"
#include "batch/table_fields.hpp"
#include "batch/table_run.hpp"
#include "batch_command/batch_options.hpp"
#include "batch_command/table_preparation.hpp"
#include "python/src/array_analysis.hpp"
#include "python/src/table_files.hpp"

namespace py = pybind11;

namespace tensor3d::python {
namespace {

// The failure of a call: its kind ("opcion", "tensor", "tabla", "salida"), the row
// (-1 when none) and the message.
py::tuple failure(std::string_view kind, std::int64_t row, const std::string& message) {
  // Python gets the tuple (kind, row, message); row stays -1 when no row applies.
  return py::make_tuple(py::str(kind.data(), kind.size()), row, py::str(message));
}

// Reads the arguments as the batch command line would be read.
std::variant<lote::BatchOptions, std::string> optionsOf(const std::vector<std::string>& arguments) {
  const std::vector<std::string_view> views(arguments.begin(), arguments.end());
  lote::BatchOptions options = lote::readBatchOptions(views);
  // Any request other than a run comes back as the reader's misuse text, which callers turn into
  // an "opcion" failure.
  if (options.request != lote::BatchOptions::Request::Run) return options.misuse;
  return options;
}

unsigned threadsOf(const lote::BatchOptions& options) {
  // Without a positive thread count in the options, the count batch::availableThreads gives is
  // used.
  return options.threads > 0 ? options.threads : batch::availableThreads();
}

// names[first], ..., names[last - 1].
template <std::size_t N>
py::list namesOf(const std::array<std::string_view, N>& names, std::size_t first = 0,
                 std::size_t last = N) {
  py::list list;
  // With the defaults this lists all N names; first = 3 skips the three principal values' names.
  for (std::size_t k = first; k < last; ++k) list.append(py::str(names[k].data(), names[k].size()));
  return list;
}

// `names`: what a refusal calls the six components; empty: the first naming
// of a table's header.
py::object analyse(const py::array_t<double, py::array::c_style>& data,
                   const std::vector<std::string>& arguments,
                   const std::vector<std::string>& names) {
  const auto parsed = optionsOf(arguments);
  if (const auto* problem = std::get_if<std::string>(&parsed))
    return failure("opcion", -1, *problem);
  const auto& options = std::get<lote::BatchOptions>(parsed);
  // The options are checked before the shape. Bad options come back as a failure value even for a
  // misshaped array, while a bad shape raises ValueError.
  if (data.ndim() != 2 || (data.shape(1) != 6 && data.shape(1) != 9)) {
    throw py::value_error("expected an array of shape (n, 6) or (n, 9)");
  }
  // The arrays' results have no measures' columns.
  const batch::AnalysisSettings settings{options.kind, options.engineeringShear, options.directions,
                                         false, options.strengths};
  // Without strengths no criterion is given, so the factor array has zero columns and every
  // governing entry becomes -1.
  const std::vector<criteria::Criterion> criteria = options.strengths
                                                        ? batch::criteriaGiven(*options.strengths)
                                                        : std::vector<criteria::Criterion>{};
  const auto count = static_cast<py::ssize_t>(data.shape(0));
  const auto measures = static_cast<py::ssize_t>(measureCount(options.kind));
  const auto factorCount = static_cast<py::ssize_t>(criteria.size());
  // All output arrays are made while the lock is held, before the work starts.
  py::array_t<double> values({count, py::ssize_t{3}});
  py::array_t<double> measureValues({count, measures});
  py::array_t<double> factors({count, factorCount});
  py::array_t<std::int8_t> governing(count);
  // Without directions, the array has shape (0, 3, 3) and null is passed, so no direction is
  // written.
  py::array_t<double> directions(options.directions ? std::vector<py::ssize_t>{count, 3, 3}
                                                    : std::vector<py::ssize_t>{0, 3, 3});
  // The width is the array's second dimension, 6 or 9 after the check above. The c_style array
  // type gives one contiguous buffer by rows.
  const TensorRows rows{data.data(), static_cast<std::size_t>(count),
                        static_cast<std::size_t>(data.shape(1))};
  const ResultRows results{
      values.mutable_data(),        options.directions ? directions.mutable_data() : nullptr,
      measureValues.mutable_data(), static_cast<std::size_t>(measures),
      factors.mutable_data(),       governing.mutable_data()};
  std::optional<RefusedTensor> refused;
  {
    // The lock is released only around analyseRows, which touches raw buffers and no Python
    // object.
    const py::gil_scoped_release unlocked;
    refused = analyseRows(rows, settings, criteria, results, threadsOf(options));
  }
  if (refused && !refused->component) {
    return failure("tensor", static_cast<std::int64_t>(refused->index),
                   std::string(batch::texts::resultNotFinite));
  }
  if (refused) {
    const std::size_t component = *refused->component;
    const auto& header = options.kind == batch::TensorKind::stress
                             ? batch::names::stressComponents[0]
                             : batch::names::strainComponents[0];
    // Names given for the six components are used only when there are exactly six; otherwise the
    // kind's first header naming supplies them.
    const std::string name = names.size() == 6 ? names[component] : std::string(header[component]);
    return failure("tensor", static_cast<std::int64_t>(refused->index),
                   name + std::string(batch::texts::notFinite));
  }
  py::dict out;
  out["valores"] = values;
  if (options.directions) out["direcciones"] = directions;
  const bool stress = options.kind == batch::TensorKind::stress;
  // The first three result names label the values. The rest, from index 3 on, label the measures,
  // matching measureCount, which is the result names less three.
  out["nombres_valores"] = stress ? namesOf(batch::names::stressResults, 0, 3)
                                  : namesOf(batch::names::strainResults, 0, 3);
  out["nombres_direcciones"] = namesOf(batch::names::directions);
  out["nombre_criterio"] = py::str(std::string(batch::names::governing));
  out["medidas"] = measureValues;
  out["nombres_medidas"] =
      stress ? namesOf(batch::names::stressResults, 3) : namesOf(batch::names::strainResults, 3);
  out["factores"] = factors;
  py::list criterionNames;
  py::list factorNames;
  // Names follow the order of `criteria`, as do the factor columns and the governing indices. A
  // governing value k names criterios[k].
  for (const criteria::Criterion criterion : criteria) {
    const auto k = static_cast<std::size_t>(criterion);
    criterionNames.append(py::str(std::string(batch::names::criteria[k])));
    factorNames.append(py::str(std::string(batch::names::factors[k])));
  }
  out["criterios"] = criterionNames;
  out["nombres_factores"] = factorNames;
  out["criterio"] = governing;
  return out;
}

py::object readTable(const std::vector<std::string>& arguments, int input) {
  const auto parsed = optionsOf(arguments);
  if (const auto* problem = std::get_if<std::string>(&parsed))
    return failure("opcion", -1, *problem);
  std::variant<TableRows, std::string> read;
  {
    const py::gil_scoped_release unlocked;
    // Both opening and reading the table happen without the lock.
    read = readTableRows(std::get<lote::BatchOptions>(parsed), input);
  }
  if (const auto* problem = std::get_if<std::string>(&read)) return failure("tabla", -1, *problem);
  auto& table = std::get<TableRows>(read);
  // The components come back flattened, six per row, so the row count is their size over six.
  const auto count = static_cast<py::ssize_t>(table.components.size() / 6);
  py::array_t<double> components({count, py::ssize_t{6}});
  std::copy(table.components.begin(), table.components.end(), components.mutable_data());
  py::list failures;
  // Failure rows are passed on as readTable's reader gives them, unchanged.
  for (const auto& [row, reason] : table.failures) failures.append(py::make_tuple(row, reason));
  py::dict out;
  out["componentes"] = components;
  // The result is None when the read gave no identifiers.
  out["ids"] = table.ids ? py::object(py::cast(*table.ids)) : py::none();
  out["errores"] = failures;
  out["encabezado"] = table.header;
  return out;
}

py::object analyseTable(const std::vector<std::string>& arguments, int input,
                        const std::string& output) {
  const auto parsed = optionsOf(arguments);
  if (const auto* problem = std::get_if<std::string>(&parsed))
    return failure("opcion", -1, *problem);
  const auto& options = std::get<lote::BatchOptions>(parsed);
  std::variant<TableRun, RunProblem> run;
  {
    const py::gil_scoped_release unlocked;
    run = runTableFiles(options, input, output, threadsOf(options));
  }
  if (const auto* problem = std::get_if<RunProblem>(&run)) {
    // A misused run is reported as a table failure, and any other problem as an output failure.
    return failure(problem->misused ? "tabla" : "salida", -1, problem->message);
  }
  const auto& done = std::get<TableRun>(run);
  const batch::TableSummary& summary = done.outcome.summary;
  py::list failures;
  // The summary's row numbers are lowered by one before they reach Python, for failures and
  // smallest factors alike.
  for (const auto& failed : summary.firstFailures)
    failures.append(py::make_tuple(failed.row - 1, failed.reason));
  py::dict smallest;
  // Only the run's criteria get an entry, each mapped to the (value, row, id) of its smallest
  // factor, or None when it has none.
  for (const criteria::Criterion criterion : done.criteria) {
    const auto k = static_cast<std::size_t>(criterion);
    const auto& least = summary.smallest[k];
    smallest[py::str(std::string(batch::names::criteria[k]))] =
        least ? py::object(py::make_tuple(least->value, least->row - 1, least->id)) : py::none();
  }
  py::dict out;
  out["filas"] = summary.rows;
  out["filas_con_error"] = summary.failedRows;
  // The count of factors below 1 is given only when some criterion was given.
  if (!done.criteria.empty()) out["filas_factor_menor_que_1"] = summary.belowOne;
  out["primeros_errores"] = failures;
  out["menores_factores"] = smallest;
  return out;
}

// Where the components and the identifier stand among `header`'s names,
// found as the program finds them in a table's header.
py::object findColumns(const std::vector<std::string>& arguments,
                       const std::vector<std::string>& header) {
  const auto parsed = optionsOf(arguments);
  if (const auto* problem = std::get_if<std::string>(&parsed))
    return failure("opcion", -1, *problem);
  const auto& options = std::get<lote::BatchOptions>(parsed);
  // The header is matched by the program's own column finder, with the columns the options ask
  // for.
  const std::vector<std::string_view> names(header.begin(), header.end());
  const auto columns = batch::findColumns(names, lote::columnRequest(options));
  if (const auto* missing = std::get_if<batch::MissingColumns>(&columns)) {
    return failure("tabla", -1, lote::missingColumnsText(*missing));
  }
  const auto& plan = std::get<batch::ColumnPlan>(columns);
  // The result is the component columns in the plan's order, then the identifier's column or None.
  return py::make_tuple(std::vector<std::size_t>(plan.components.begin(), plan.components.end()),
                        plan.id ? py::object(py::int_(*plan.id)) : py::none());
}

// The length of a table's first row with its line feed: where a results
// table's header ends; nothing while no line feed outside quotes ends it.
std::optional<std::size_t> firstRowLength(const py::bytes& table) {
  const std::string_view bytes(table);
  const char* const last = bytes.data() + bytes.size();
  const batch::RowExtent row = batch::rowExtent(bytes.data(), last, std::nullopt, false);
  // Any ending other than a line end gives None, so a header not yet complete in the bytes has no
  // length.
  if (row.ending != batch::RowEnding::lineEnd) return std::nullopt;
  // One is added for the line feed: when `end` points at the line feed of "a,b" followed by a line
  // feed, at offset 3, the length is 4.
  return static_cast<std::size_t>(row.end - bytes.data()) + 1;
}

}  // namespace
}  // namespace tensor3d::python

// Apart from the shape check in analizar, these functions report problems as failure tuples rather
// than raising.
PYBIND11_MODULE(_nucleo, module) {
  using namespace tensor3d::python;
  module.doc() = "El analisis de tensor3d-lote para arreglos y tablas (uso interno de tensor3d).";
  // An empty `nombres` means a refusal names components by the kind's first header naming.
  module.def("analizar", &analyse, py::arg("datos"), py::arg("argumentos"),
             py::arg("nombres") = std::vector<std::string>{});
  module.def("leer_tabla", &readTable, py::arg("argumentos"), py::arg("entrada"));
  module.def("analizar_tabla", &analyseTable, py::arg("argumentos"), py::arg("entrada"),
             py::arg("salida"));
  module.def("columnas", &findColumns, py::arg("argumentos"), py::arg("encabezado"));
  module.def("largo_primera_fila", &firstRowLength, py::arg("tabla"));
}
