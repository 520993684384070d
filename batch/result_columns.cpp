#include "batch/result_columns.hpp"

#include "batch/column_names.hpp"

namespace tensor3d::batch {
namespace {

std::size_t measureCount(const ResultLayout& layout) {
  return (layout.kind == TensorKind::stress ? names::stressResults.size()
                                            : names::strainResults.size()) -
         3;
}

std::size_t addedCount(const ResultLayout& layout) {
  if (!layout.measures) return 0;
  return layout.kind == TensorKind::stress ? names::stressMeasures.size()
                                           : names::strainMeasures.size();
}

void writeOptional(RowWriter& row, const std::optional<double>& value) {
  if (value) {
    row.number(*value);
  } else {
    row.empty();
  }
}

}  // namespace

void writeResultNames(RowWriter& row, const ResultLayout& layout) {
  if (layout.kind == TensorKind::stress) {
    for (const auto name : names::stressResults) row.raw(name);
  } else {
    for (const auto name : names::strainResults) row.raw(name);
  }
  if (layout.measures) {
    if (layout.kind == TensorKind::stress) {
      for (const auto name : names::stressMeasures) row.raw(name);
    } else {
      for (const auto name : names::strainMeasures) row.raw(name);
    }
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
  if (layout.measures) {
    row.number(result.mean);
    if (layout.kind == TensorKind::stress) writeOptional(row, result.triaxiality);
    writeOptional(row, result.lodeDegrees);
    row.number(result.largestAbsolute);
  }
  for (const criteria::Criterion criterion : layout.criteria) {
    writeOptional(row, result.factors.of(criterion).value);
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
  return 3 + measureCount(layout) + addedCount(layout) + layout.criteria.size() +
         (layout.criteria.empty() ? 0 : 1) + (layout.directions ? names::directions.size() : 0);
}

void writeNoResults(RowWriter& row, const ResultLayout& layout) {
  const std::size_t count = resultColumnCount(layout);
  for (std::size_t k = 0; k < count; ++k) row.empty();
}

}  // namespace tensor3d::batch
