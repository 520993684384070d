#include "batch/column_choice.hpp"

namespace tensor3d::batch {

std::optional<ColumnRole> roleKeyed(std::string_view key) {
  for (std::size_t k = 0; k < roleKeys.size(); ++k) {
    if (key == roleKeys[k]) return static_cast<ColumnRole>(k);
  }
  return std::nullopt;
}

}  // namespace tensor3d::batch
