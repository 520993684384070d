#include "tensor/linear_solve.hpp"

#include <array>
#include <cmath>
#include <utility>

namespace tensor3d {
namespace {

// The single-precision value nearest to 1e-8.
constexpr Real singularityThreshold = 1.0e-8f;

// The pivot bookkeeping of one solve, held as reals that carry whole numbers;
// row and column numbers are read back by truncation.
struct PivotBook {
  std::array<Real, 20> flags{};
  std::array<Real, 20> rows{};
  std::array<Real, 20> columns{};
};

std::int32_t wholeNumber(Real value) { return static_cast<std::int32_t>(value); }

struct Pivot {
  std::int32_t row = 0;
  std::int32_t column = 0;
};

// Largest magnitude among the rows and columns not yet pivoted. A candidate is
// taken unless the one held is strictly larger, so the last of equal
// magnitudes wins and a NaN is always taken.
Pivot searchPivot(std::int32_t n, const LinearSystemMatrix& a, const PivotBook& book) {
  Pivot pivot;
  Real big = 0.0f;
  for (std::int32_t j = 1; j <= n; ++j) {
    if (book.flags[j - 1] == 1.0f) continue;
    for (std::int32_t l = 1; l <= n; ++l) {
      if (book.flags[l - 1] == 1.0f) continue;
      if (!(absolute(big) > absolute(a(j, l)))) {
        big = a(j, l);
        pivot = {j, l};
      }
    }
  }
  return pivot;
}

void swapRows(LinearSystemMatrix& x, std::int32_t columns, std::int32_t first,
              std::int32_t second) {
  for (std::int32_t l = 1; l <= columns; ++l) std::swap(x(first, l), x(second, l));
}

void swapColumns(LinearSystemMatrix& x, std::int32_t rows, std::int32_t first,
                 std::int32_t second) {
  for (std::int32_t i = 1; i <= rows; ++i) std::swap(x(i, first), x(i, second));
}

}  // namespace

LinearSolveStatus gaussJordanSolve(const std::int32_t& n, const std::int32_t& m,
                                   LinearSystemMatrix& a, LinearSystemMatrix& b) {
  PivotBook book;
  for (std::int32_t k = 1; k <= n; ++k) {
    const Pivot pivot = searchPivot(n, a, book);
    const Real p = a(pivot.row, pivot.column);
    // A NaN fails this test and goes on into the elimination.
    if (absolute(p) < singularityThreshold) return LinearSolveStatus::Singular;
    book.rows[k - 1] = static_cast<float>(pivot.row);
    book.columns[k - 1] = static_cast<float>(pivot.column);
    const std::int32_t c = pivot.column;
    book.flags[c - 1] = 1.0f;
    // The pivot moves onto the diagonal; the column order is restored at the end.
    if (pivot.row != c) {
      swapRows(a, n, pivot.row, c);
      swapRows(b, m, pivot.row, c);
    }
    a(c, c) = 1.0f;
    for (std::int32_t l = 1; l <= n; ++l) a(c, l) = a(c, l) / p;
    for (std::int32_t l = 1; l <= m; ++l) b(c, l) = b(c, l) / p;
    for (std::int32_t j = 1; j <= n; ++j) {
      if (j == c) continue;
      const Real f = a(j, c);
      a(j, c) = 0.0f;
      for (std::int32_t l = 1; l <= n; ++l) a(j, l) = a(j, l) - a(c, l) * f;
      for (std::int32_t l = 1; l <= m; ++l) b(j, l) = b(j, l) - b(c, l) * f;
    }
  }
  for (std::int32_t k = n; k >= 1; --k) {
    const std::int32_t row = wholeNumber(book.rows[k - 1]);
    const std::int32_t column = wholeNumber(book.columns[k - 1]);
    if (row != column) swapColumns(a, n, row, column);
  }
  return LinearSolveStatus::Solved;
}

}  // namespace tensor3d
