// A 3x3 tensor of the single-precision analysis: nine components, column by
// column, indices from 1, as the report's numerics index them.
#pragma once

#include <array>

#include "tensor/real.hpp"

namespace tensor3d {

struct Tensor3 {
  std::array<Real, 9> elements{};

  Real& operator()(int i, int j) { return elements[(i - 1) + 3 * (j - 1)]; }
  Real operator()(int i, int j) const { return elements[(i - 1) + 3 * (j - 1)]; }
};

}  // namespace tensor3d
