#include "problem/data_file_writer.hpp"

#include "textio/free_form_scanner.hpp"
#include "textio/memory_streams.hpp"
#include "textio/number_fields.hpp"

namespace tensor3d {
namespace {

// The free-text records around the items, as the bundled examples word them
// (plain ASCII, so that they read alike in every code page). The records
// of kind k are at index k - 1.
constexpr std::array<std::string_view, 4> kindMeanings{
    "tipo: 1 esfuerzos (sin conversion)",
    "tipo: 2 deformaciones (sin conversion)",
    "tipo: 3 esfuerzos, y deformaciones a partir de ellos",
    "tipo: 4 deformaciones, y esfuerzos a partir de ellas",
};
constexpr std::array<std::string_view, 4> unitsHeadings{
    "Unidades de esfuerzo (hasta 10 caracteres; entre apostrofos si llevan / o blancos):",
    "Unidades de esfuerzo (no se usan con deformaciones, pero el renglon debe estar):",
    "Unidades de esfuerzo (hasta 10 caracteres; entre apostrofos si llevan / o blancos):",
    "Unidades de esfuerzo (para los esfuerzos calculados y los modulos):",
};
constexpr std::string_view stressTensorHeading =
    "Tensor de esfuerzos, una fila por renglon:  Sxx Sxy Sxz / Syx Syy Syz / Szx Szy Szz";
constexpr std::string_view strainTensorHeading =
    "Tensor de deformaciones, una fila por renglon:  exx exy exz / eyx eyy eyz / ezx ezy ezz";
constexpr std::string_view constantsHeading =
    "Propiedades elasticas: modulo de elasticidad E y relacion de Poisson nu";
constexpr std::string_view countMeaning = "numero de direcciones";
// Between an item's values, and between a number and its meaning.
constexpr std::string_view valueGap = "  ";
constexpr std::string_view meaningGap = "    ";
// U+2212 MINUS SIGN in UTF-8, which a person may type for a hyphen.
constexpr std::string_view minusSign = "\xE2\x88\x92";

// A kind outside 1 to 4 has no meaning to write; the reader refuses it.
std::size_t kindIndex(ProblemKind kind) {
  return kind >= stressOnly && kind <= strainConverted ? static_cast<std::size_t>(kind - 1) : 0;
}

// The one value the reader finds in `text` taken as one record: unquoted,
// not repeated, and nothing after it; nothing otherwise.
std::optional<std::string> onlyValue(std::string_view text) {
  MemoryByteSource bytes(text);
  RecordReader records(bytes);
  FreeFormScanner scanner(records, 0, {});
  if (!scanner.startRecord()) return std::nullopt;
  const FreeFormScanner::Found found = scanner.next();
  if (found.kind != FreeFormScanner::Kind::Value || found.count != 1 || scanner.quoted()) {
    return std::nullopt;
  }
  std::string value(scanner.value());
  if (scanner.next().kind != FreeFormScanner::Kind::Failed) return std::nullopt;
  return value;
}

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n\v\f";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
}

// The numbers joined as one record, after `lead`; nothing when one is
// refused.
template <std::size_t N>
std::optional<std::string> numbersRecord(std::string lead,
                                         const std::array<std::string, N>& typed) {
  std::string record = std::move(lead);
  for (const std::string& number : typed) {
    const std::optional<std::string> text = numberText(number);
    if (!text) return std::nullopt;
    if (!record.empty()) record += valueGap;
    record += *text;
  }
  return record;
}

template <std::size_t N>
void addRefused(std::vector<RefusedNumber>& refused, ProblemItem item, std::int32_t index,
                const std::array<std::string, N>& typed) {
  for (std::size_t place = 0; place < N; ++place) {
    if (!numberText(typed[place])) refused.push_back({item, index, place});
  }
}

}  // namespace

std::optional<std::string> numberText(std::string_view typed) {
  std::string text(trimmed(typed));
  if (text.empty()) return std::string("0");
  replaceAll(text, ",", ".");
  replaceAll(text, minusSign, "-");
  if (onlyValue(text) != text) return std::nullopt;
  return text;
}

std::string kindRecord(ProblemKind kind) {
  std::string record;
  appendInteger(record, kind);
  record += meaningGap;
  record += kindMeanings[kindIndex(kind)];
  return record;
}

std::string unitsRecord(std::string_view units) {
  if (!units.empty() && onlyValue(units) == units) return std::string(units);
  std::string quoted(units);
  replaceAll(quoted, "'", "''");
  return "'" + quoted + "'";
}

std::optional<std::string> rowRecord(const std::array<std::string, 3>& row) {
  return numbersRecord({}, row);
}

std::string countRecord(std::size_t count) {
  std::string record;
  appendInteger(record, static_cast<std::int64_t>(count));
  record += meaningGap;
  record += countMeaning;
  return record;
}

std::optional<std::string> directionRecord(const TypedDirection& direction) {
  return numbersRecord(direction.frame, direction.components);
}

std::optional<std::array<std::string, 2>> constantsRecords(
    const std::array<std::string, 2>& typed) {
  std::optional<std::string> values = numbersRecord({}, typed);
  if (!values) return std::nullopt;
  return std::array<std::string, 2>{std::string(constantsHeading), std::move(*values)};
}

std::vector<RefusedNumber> refusedNumbers(const TypedProblem& problem) {
  std::vector<RefusedNumber> refused;
  constexpr std::array<ProblemItem, 3> rows{ProblemItem::TensorRow1, ProblemItem::TensorRow2,
                                            ProblemItem::TensorRow3};
  for (std::size_t row = 0; row < rows.size(); ++row) {
    addRefused(refused, rows[row], static_cast<std::int32_t>(row + 1), problem.tensor[row]);
  }
  for (std::size_t entry = 0; entry < problem.directions.size(); ++entry) {
    addRefused(refused, ProblemItem::Direction, static_cast<std::int32_t>(entry + 1),
               problem.directions[entry].components);
  }
  if (convertsByHooke(problem.kind)) {
    addRefused(refused, ProblemItem::ElasticConstants, 0, problem.constants);
  }
  return refused;
}

std::optional<std::string> dataFileText(const TypedProblem& problem) {
  if (!refusedNumbers(problem).empty()) return std::nullopt;
  std::string text;
  const auto add = [&text](std::string_view record) {
    text += record;
    text += '\n';
  };
  for (std::size_t title = 0; title < static_cast<std::size_t>(titleCount); ++title) {
    add(title < problem.titles.size() ? std::string_view(problem.titles[title])
                                      : std::string_view());
  }
  add(kindRecord(problem.kind));
  add(unitsHeadings[kindIndex(problem.kind)]);
  add(unitsRecord(problem.units));
  add(isStressKind(problem.kind) ? stressTensorHeading : strainTensorHeading);
  for (const std::array<std::string, 3>& row : problem.tensor) add(*rowRecord(row));
  add(countRecord(problem.directions.size()));
  for (const TypedDirection& direction : problem.directions) add(*directionRecord(direction));
  if (convertsByHooke(problem.kind)) {
    const std::optional<std::array<std::string, 2>> constants = constantsRecords(problem.constants);
    for (const std::string& record : *constants) add(record);
  }
  return text;
}

}  // namespace tensor3d
