#include "batch/table_columns.hpp"

#include <algorithm>

#include "batch/column_names.hpp"
#include "batch/column_spellings.hpp"
#include "batch/table_fields.hpp"

namespace tensor3d::batch {
namespace {

std::optional<std::size_t> columnNamed(const std::vector<std::string>& names,
                                       std::string_view name) {
  for (const bool bare : {false, true}) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (sameName(bare ? bareName(names[i]) : std::string_view(names[i]), name)) return i;
    }
  }
  return std::nullopt;
}

// The first field that spells `index` with the lowest rank, by `spelled`.
template <typename Spelling>
std::optional<std::size_t> bestSpelled(const std::vector<std::string>& names, std::size_t index,
                                       const Spelling& spelled) {
  std::optional<std::size_t> best;
  SpellingRank bestRank = SpellingRank::other;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::optional<Spelled> found = spelled(names[i]);
    if (!found || found->index != index) continue;
    if (!best || found->rank < bestRank) {
      best = i;
      bestRank = found->rank;
    }
  }
  return best;
}

std::optional<std::size_t> identifierColumn(const std::vector<std::string>& names) {
  return bestSpelled(names, 0, [](std::string_view name) -> std::optional<Spelled> {
    const auto rank = identifierSpelled(name);
    if (!rank) return std::nullopt;
    return Spelled{0, *rank};
  });
}

}  // namespace

std::variant<ColumnPlan, MissingColumns> findColumns(const std::vector<std::string_view>& header,
                                                     const ColumnRequest& request) {
  ColumnPlan plan;
  std::string scratch;
  for (std::size_t i = 0; i < header.size(); ++i) {
    std::string_view name = fieldText(header[i], scratch);
    // A byte order mark is taken off the header before; a name may still
    // carry one when a file was joined from pieces.
    if (i == 0 && name.starts_with("\xEF\xBB\xBF")) name.remove_prefix(3);
    plan.headerNames.emplace_back(name);
  }
  MissingColumns missing;
  const auto namedColumn = [&](ColumnRole role) -> std::optional<std::optional<std::size_t>> {
    const auto& name = request.choice.of(role);
    if (!name) return std::nullopt;
    const auto column = columnNamed(plan.headerNames, *name);
    if (!column && !missing.named) missing.named = *name;
    return column;
  };
  plan.read = request.rosette ? names::gauges.size() : 6;
  for (std::size_t k = 0; k < plan.read; ++k) {
    const auto role =
        static_cast<ColumnRole>(request.rosette ? static_cast<std::size_t>(ColumnRole::a) + k : k);
    std::optional<std::size_t> column;
    if (const auto named = namedColumn(role)) {
      column = *named;
    } else if (request.rosette) {
      column = bestSpelled(plan.headerNames, k, gaugeSpelled);
    } else {
      column = bestSpelled(plan.headerNames, k, [&](std::string_view name) {
        return componentSpelled(name, request.kind);
      });
    }
    if (column) {
      plan.components[k] = *column;
    } else if (request.rosette) {
      missing.components.push_back(names::gauges[k]);
    } else {
      const auto& namings =
          request.kind == TensorKind::stress ? names::stressComponents : names::strainComponents;
      missing.components.push_back(namings[0][k]);
      missing.alternatives.push_back(namings[1][k]);
    }
  }
  if (const auto named = namedColumn(ColumnRole::id)) {
    plan.id = *named;
  } else {
    plan.id = identifierColumn(plan.headerNames);
  }
  if (missing.named) {
    MissingColumns namedOnly;
    namedOnly.named = std::move(missing.named);
    return namedOnly;
  }
  if (!missing.components.empty()) return missing;
  return plan;
}

std::vector<std::string_view> columnsLeftOut(const ColumnPlan& plan) {
  std::vector<std::string_view> left;
  const auto begin = plan.components.begin();
  const auto end = begin + static_cast<std::ptrdiff_t>(plan.read);
  for (std::size_t i = 0; i < plan.headerNames.size(); ++i) {
    if (std::find(begin, end, i) == end && plan.id != i) left.emplace_back(plan.headerNames[i]);
  }
  return left;
}

}  // namespace tensor3d::batch
