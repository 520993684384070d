// Timing of the per-pass numerical work on a 3x3 tensor: the report's
// single-precision kernels and the double-precision eigen-solver.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string_view>

#include "numerics/symmetric_eigen3.hpp"
#include "tensor/eigen_solver.hpp"
#include "tensor/linear_solve.hpp"
#include "tensor/matrix10.hpp"

namespace tensor3d {
namespace {

// A full stress tensor with distinct principal values, so every rotation runs.
constexpr float stress[3][3] = {
    {50.0f, 30.0f, -20.0f}, {30.0f, -40.0f, 10.0f}, {-20.0f, 10.0f, 25.0f}};

// A direction-cosine table, as the directional analysis hands it over.
constexpr float cosines[3][3] = {{0.36f, 0.48f, -0.8f}, {-0.8f, 0.6f, 0.0f}, {0.48f, 0.64f, 0.6f}};

void jacobiOnStressTensor(benchmark::State& state) {
  std::array<float, 10> d{};
  Matrix10 v;
  for (auto _ : state) {
    Matrix10 a;
    for (int i = 1; i <= 3; ++i) {
      for (int j = 1; j <= 3; ++j) a(i, j) = stress[i - 1][j - 1];
    }
    benchmark::DoNotOptimize(jacobi(a, 3, d, v));
    benchmark::DoNotOptimize(d);
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(jacobiOnStressTensor);

// The double-precision solver of the other programs on the same tensor.
void doubleSolverOnStressTensor(benchmark::State& state) {
  const numerics::SymmetricTensor t{stress[0][0], stress[1][1], stress[2][2],
                                    stress[0][1], stress[1][2], stress[0][2]};
  for (auto _ : state) {
    benchmark::DoNotOptimize(t);
    benchmark::DoNotOptimize(numerics::principalAxes(t));
  }
}
BENCHMARK(doubleSolverOnStressTensor);

void gaussJordanOnCosineTable(benchmark::State& state) {
  const std::int32_t n = 3;
  const std::int32_t m = 1;
  for (auto _ : state) {
    LinearSystemMatrix a;
    LinearSystemMatrix b;
    for (int i = 1; i <= 3; ++i) {
      for (int j = 1; j <= 3; ++j) a(i, j) = cosines[i - 1][j - 1];
      b(i, 1) = 1.0f / static_cast<float>(i);
    }
    benchmark::DoNotOptimize(gaussJordanSolve(n, m, a, b));
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
  }
}
BENCHMARK(gaussJordanOnCosineTable);

}  // namespace
}  // namespace tensor3d
