// The names by which a table's header may call the columns the batch program
// reads: the exports of solvers and spreadsheets spell the same component
// `s11`, `S11`, `S-S11`, `S11 (MPa)`, `SXX` or `Sx`, and the row's identifier
// `id`, `Element`, `Node` or, for readings over time, `t`. Names compare
// without regard to case, and a unit written after the name between
// parentheses or brackets is not part of it (it stays in the header's text,
// and so in the results' header when the column is copied).
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "batch/table_kind.hpp"

namespace tensor3d::batch {

// The name without a unit after it ("S11 (MPa)", "S11[MPa]") and the blanks
// around it.
std::string_view bareName(std::string_view name);

// How well a header's name spells a column: the project's own first naming
// (sxx ...), its second (s11 ...), any other spelling. A lower rank wins when
// two columns spell the same one.
enum class SpellingRank { first, second, other };

struct Spelled {
  // The component in the order xx, yy, zz, xy, yz, xz, or the gauge a, b, c.
  std::size_t index = 0;
  SpellingRank rank = SpellingRank::other;
};

// The component `name` spells in a table of `kind`: `s` (stresses) or `e`,
// `le` (strains), an optional `_`, then the axes `xx` ... or `11` ... (either
// order of a shear's pair, `13` and `31` alike) or, for a normal component,
// one axis (`sx`); a solver's prefix before a dash (`S-S11`) is passed over.
std::optional<Spelled> componentSpelled(std::string_view name, TensorKind kind);

// The rosette's gauge `name` spells: `a`, `ga`, `galga_a`, `galga a` ...
std::optional<Spelled> gaugeSpelled(std::string_view name);

// Whether `name` spells a row's identifier: id, element, elem, elemento,
// node, nodo, punto, or the instant of a reading: t, tiempo, instante, time.
// `id` ranks first, a place second: a table's `T` may be a temperature
// beside its `Element`.
std::optional<SpellingRank> identifierSpelled(std::string_view name);

// Whether two names are the same without regard to case.
bool sameName(std::string_view a, std::string_view b);

}  // namespace tensor3d::batch
