// Which fields of a table's rows hold the tensor's components (or a
// rosette's readings) and the row's identifier: the columns the user named,
// else those the header's names spell (batch/column_spellings.hpp).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "batch/column_choice.hpp"
#include "batch/table_kind.hpp"

namespace tensor3d::batch {

struct ColumnRequest {
  TensorKind kind = TensorKind::stress;
  // The rows hold a rosette's three readings, not a tensor's components.
  bool rosette = false;
  ColumnChoice choice;
};

struct ColumnPlan {
  // Field indexes of xx, yy, zz, xy, yz, xz; of a rosette's gauges a, b, c
  // in the first three.
  std::array<std::size_t, 6> components{};
  // How many of `components` a row is read from: 6, or 3 for a rosette.
  std::size_t read = 6;
  std::optional<std::size_t> id;
  // The header's fields' texts, quotes removed.
  std::vector<std::string> headerNames;
};

// The columns that are not there: the components (or gauges) by the first
// naming and, for each, by the second, or a column the user named.
struct MissingColumns {
  std::vector<std::string_view> components;
  std::vector<std::string_view> alternatives;
  std::optional<std::string> named;
};

// Names compare without regard to case. A column the user named is the
// header's field of that name (or of that name without its unit); any other
// role takes the first field that spells it best.
std::variant<ColumnPlan, MissingColumns> findColumns(const std::vector<std::string_view>& header,
                                                     const ColumnRequest& request);

// The header's columns a run neither reads nor writes when it keeps only
// the identifier's: their names, in the header's order.
std::vector<std::string_view> columnsLeftOut(const ColumnPlan& plan);

}  // namespace tensor3d::batch
