/*
 * Analyses a block of tensors into caller-owned arrays. analyseRows splits the rows into
 * contiguous parts, one per thread. analyseRange picks each row's six components by a place table,
 * analyses them with batch::analyseRow, and writes values, directions, measures, factors and the
 * governing index at that row's offsets. Since parts cover disjoint rows, the threads share only
 * read-only input. A non-finite component stops its part, and the refusal from the lowest part is
 * returned.
 */
#include "python/src/array_analysis.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <thread>

#include "batch/column_names.hpp"

namespace tensor3d::python {
namespace {

// Where xx, yy, zz, xy, yz, xz stand in a row of each width.
constexpr std::array<std::size_t, 6> matrixPlaces{0, 4, 8, 1, 5, 2};
// In a 9-wide row read by rows, places 1, 5 and 2 are (x,y), (y,z) and (x,z), so only the upper
// triangle is read. A 6-wide row is taken in order.
constexpr std::array<std::size_t, 6> componentPlaces{0, 1, 2, 3, 4, 5};

// Below this many tensors a thread costs more than it saves.
constexpr std::size_t rowsPerThread = 4096;

std::optional<RefusedTensor> analyseRange(const TensorRows& rows, std::size_t first,
                                          std::size_t last, const batch::AnalysisSettings& settings,
                                          const std::vector<criteria::Criterion>& criteria,
                                          const ResultRows& results) {
  // Any width other than 9 is read as six components.
  const auto& places = rows.width == 9 ? matrixPlaces : componentPlaces;
  std::array<double, 6> components{};
  for (std::size_t i = first; i < last; ++i) {
    const double* row = rows.data + i * rows.width;
    for (std::size_t k = 0; k < 6; ++k) {
      components[k] = row[places[k]];
      // The range stops at its first non-finite component. Earlier rows of the range keep their
      // results, and later ones are never written.
      if (!std::isfinite(components[k])) return RefusedTensor{i, k};
    }
    const batch::RowResult result = batch::analyseRow(components, settings);
    // Row i's results start at 3i, 9i, measureCount·i and criteria.size()·i, so rows in different
    // parts never touch the same element.
    std::copy(result.axes.values.begin(), result.axes.values.end(), results.values + 3 * i);
    if (results.directions) {
      for (std::size_t k = 0; k < 3; ++k) {
        std::copy(result.axes.directions[k].begin(), result.axes.directions[k].end(),
                  results.directions + 9 * i + 3 * k);
      }
    }
    std::copy_n(result.measures.begin(), results.measureCount,
                results.measures + results.measureCount * i);
    for (std::size_t j = 0; j < criteria.size(); ++j) {
      const auto& factor = result.factors.of(criteria[j]);
      results.factors[criteria.size() * i + j] =
          factor.value ? *factor.value : std::numeric_limits<double>::quiet_NaN();
    }
    if (results.governing) {
      // The result is the index among the criteria given, or -1 when the governing criterion is
      // not among them.
      const auto governing = std::find(criteria.begin(), criteria.end(), result.factors.governing);
      results.governing[i] = governing == criteria.end()
                                 ? std::int8_t{-1}
                                 : static_cast<std::int8_t>(governing - criteria.begin());
    }
  }
  return std::nullopt;
}

}  // namespace

std::size_t measureCount(batch::TensorKind kind) {
  return (kind == batch::TensorKind::stress ? batch::names::stressResults.size()
                                            : batch::names::strainResults.size()) -
         3;
}

std::optional<RefusedTensor> analyseRows(const TensorRows& rows,
                                         const batch::AnalysisSettings& settings,
                                         const std::vector<criteria::Criterion>& criteria,
                                         const ResultRows& results, unsigned threads) {
  // Parts are the row count divided by rowsPerThread, rounded up, then clamped to the thread
  // count. For 10000 rows on 8 threads, that gives 3 parts. For 100 rows, it gives 1 part and no
  // helper thread. A thread count of 0 is taken as 1.
  const std::size_t parts = std::clamp<std::size_t>(
      (rows.count + rowsPerThread - 1) / rowsPerThread, 1, std::max(threads, 1u));
  std::vector<std::optional<RefusedTensor>> refused(parts);
  const auto run = [&](std::size_t part) {
    // Bounds use integer proportion, so parts cover every row without overlap: 10000 rows in 3
    // parts give 0–3333, 3333–6666 and 6666–10000.
    const std::size_t first = rows.count * part / parts;
    const std::size_t last = rows.count * (part + 1) / parts;
    refused[part] = analyseRange(rows, first, last, settings, criteria, results);
  };
  {
    // The jthreads join when this block ends, so `refused` is read only after every part has
    // finished. Part 0 runs on the calling thread.
    std::vector<std::jthread> helpers;
    for (std::size_t part = 1; part < parts; ++part) helpers.emplace_back(run, part);
    run(0);
  }
  // Checked in part order, so the refusal with the lowest row index wins.
  for (const auto& refusal : refused) {
    if (refusal) return refusal;
  }
  return std::nullopt;
}

}  // namespace tensor3d::python
