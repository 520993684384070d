// The columns a user names (tensor3d-lote's --columnas, --id and --galgas,
// the page's fields): each wins over the names the header is searched for.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tensor3d::batch {

// What a column is for: the six components in the order xx, yy, zz, xy,
// yz, xz, the row's identifier, a rosette's three gauges.
enum class ColumnRole : std::size_t { xx, yy, zz, xy, yz, xz, id, a, b, c };
inline constexpr std::size_t roleCount = 10;

// The keys that name the roles, in the order of ColumnRole.
inline constexpr std::array<std::string_view, roleCount> roleKeys{"xx", "yy", "zz", "xy", "yz",
                                                                  "xz", "id", "a",  "b",  "c"};

struct ColumnChoice {
  // The header's name of each role's column, where the user gave one.
  std::array<std::optional<std::string>, roleCount> names;

  [[nodiscard]] const std::optional<std::string>& of(ColumnRole role) const {
    return names[static_cast<std::size_t>(role)];
  }
};

// The role `key` names (exactly, in lower case), if any.
std::optional<ColumnRole> roleKeyed(std::string_view key);

}  // namespace tensor3d::batch
