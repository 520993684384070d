#include "tensor/eigen_solver.hpp"

#include <cmath>

namespace tensor3d {
namespace {

constexpr std::int32_t sweepLimit = 50;
// Sweeps 1 to 3 rotate only the large elements.
constexpr std::int32_t lastThresholdSweep = 3;
// From this sweep on, elements lost against both diagonal entries are dropped.
constexpr std::int32_t firstNegligibleSweep = 5;
constexpr Real negligibilityFactor = 100.0f;
constexpr Real thresholdFactor = 0.2f;

// Replaces the pair (x, y) by its image under the rotation, from the old values.
void rotatePair(Real& x, Real& y, Real s, Real tau) {
  const Real oldX = x;
  const Real oldY = y;
  x = oldX - s * (oldY + oldX * tau);
  y = oldY + s * (oldX - oldY * tau);
}

Real offDiagonalSum(const Matrix10& a, std::int32_t n) {
  Real sum = 0.0f;
  for (std::int32_t p = 1; p < n; ++p) {
    for (std::int32_t q = p + 1; q <= n; ++q) sum = sum + absolute(a(p, q));
  }
  return sum;
}

// Annihilates a(p, q) by one plane rotation. The diagonal itself is never
// written: its changes go to d and, for the end-of-sweep fold-back, to z.
void rotate(Matrix10& a, std::int32_t n, std::int32_t p, std::int32_t q, Real g,
            std::array<Real, 10>& d, std::array<Real, 10>& z, Matrix10& v) {
  const Real apq = a(p, q);
  Real h = d[q - 1] - d[p - 1];
  Real t;
  if (absolute(h) + g == absolute(h)) {
    t = apq / h;
  } else {
    const Real theta = (h * 0.5f) / apq;
    // The smaller root keeps the rotation angle below pi/4.
    t = 1.0f / (absolute(theta) + squareRoot(theta * theta + 1.0f));
    if (theta < 0.0f) t = -t;
  }
  const Real c = 1.0f / squareRoot(t * t + 1.0f);
  const Real s = t * c;
  const Real tau = s / (c + 1.0f);
  h = t * apq;
  z[p - 1] = z[p - 1] - h;
  z[q - 1] = z[q - 1] + h;
  d[p - 1] = d[p - 1] - h;
  d[q - 1] = d[q - 1] + h;
  a(p, q) = 0.0f;
  // Only the strict upper triangle is touched, so the lower one stays as given.
  for (std::int32_t j = 1; j < p; ++j) rotatePair(a(j, p), a(j, q), s, tau);
  for (std::int32_t j = p + 1; j < q; ++j) rotatePair(a(p, j), a(j, q), s, tau);
  for (std::int32_t j = q + 1; j <= n; ++j) rotatePair(a(p, j), a(q, j), s, tau);
  for (std::int32_t j = 1; j <= n; ++j) rotatePair(v(j, p), v(j, q), s, tau);
}

}  // namespace

bool jacobi(Matrix10& a, std::int32_t n, std::array<Real, 10>& d, Matrix10& v) {
  // b: the eigenvalues at the start of the sweep; z: the sweep's corrections.
  // Folding z back once per sweep keeps rounding from piling up in d.
  std::array<Real, 10> b{};
  std::array<Real, 10> z{};
  setIdentity(v, n);
  for (std::int32_t k = 1; k <= n; ++k) {
    b[k - 1] = a(k, k);
    d[k - 1] = b[k - 1];
    z[k - 1] = 0.0f;
  }
  for (std::int32_t sweep = 1; sweep <= sweepLimit; ++sweep) {
    const Real offDiagonal = offDiagonalSum(a, n);
    if (offDiagonal == 0.0f) return true;
    const Real threshold = sweep <= lastThresholdSweep
                               ? (offDiagonal * thresholdFactor) / static_cast<float>(n * n)
                               : Real(0.0f);
    for (std::int32_t p = 1; p < n; ++p) {
      for (std::int32_t q = p + 1; q <= n; ++q) {
        const Real g = negligibilityFactor * absolute(a(p, q));
        if (sweep >= firstNegligibleSweep && absolute(d[p - 1]) + g == absolute(d[p - 1]) &&
            absolute(d[q - 1]) + g == absolute(d[q - 1])) {
          a(p, q) = 0.0f;
        } else if (absolute(a(p, q)) > threshold) {
          rotate(a, n, p, q, g, d, z, v);
        }
      }
    }
    for (std::int32_t k = 1; k <= n; ++k) {
      b[k - 1] = b[k - 1] + z[k - 1];
      d[k - 1] = b[k - 1];
      z[k - 1] = 0.0f;
    }
  }
  return false;
}

}  // namespace tensor3d
