#include "batch/result_columns.hpp"

#include "batch/column_names.hpp"

namespace tensor3d::batch {
namespace {

std::size_t measureCount(const ResultLayout& layout) {
  return (layout.kind == TensorKind::stress ? names::stressResults.size()
                                            : names::strainResults.size()) -
         3;
}

}  // namespace

void writeResultNames(RowWriter& row, const ResultLayout& layout) {
  if (layout.kind == TensorKind::stress) {
    for (const auto name : names::stressResults) row.raw(name);
  } else {
    for (const auto name : names::strainResults) row.raw(name);
  }
  for (const criteria::Criterion criterion : layout.criteria) {
    row.raw(names::factors[static_cast<std::size_t>(criterion)]);
  }
  if (!layout.criteria.empty()) row.raw(names::governing);
  if (layout.directions) {
    for (const auto name : names::directions) row.raw(name);
  }
}

void writeResults(RowWriter& row, const RowResult& result, const ResultLayout& layout) {
  for (const double value : result.axes.values) row.number(value);
  for (std::size_t k = 0; k < measureCount(layout); ++k) row.number(result.measures[k]);
  for (const criteria::Criterion criterion : layout.criteria) {
    const auto& factor = result.factors.of(criterion);
    if (factor.value) {
      row.number(*factor.value);
    } else {
      row.empty();
    }
  }
  if (!layout.criteria.empty()) {
    if (result.factors.governing) {
      row.raw(names::criteria[static_cast<std::size_t>(*result.factors.governing)]);
    } else {
      row.empty();
    }
  }
  if (layout.directions) {
    for (const auto& direction : result.axes.directions) {
      for (const double component : direction) row.number(component);
    }
  }
}

std::size_t resultColumnCount(const ResultLayout& layout) {
  return 3 + measureCount(layout) + layout.criteria.size() + (layout.criteria.empty() ? 0 : 1) +
         (layout.directions ? names::directions.size() : 0);
}

void writeNoResults(RowWriter& row, const ResultLayout& layout) {
  const std::size_t count = resultColumnCount(layout);
  for (std::size_t k = 0; k < count; ++k) row.empty();
}

}  // namespace tensor3d::batch
