// Principal values and directions of a symmetric 3x3 tensor in double
// precision, by a closed form, refined by deflation where two values are
// close.
#pragma once

#include <array>

#include "numerics/symmetric_tensor.hpp"

namespace tensor3d::numerics {

using Direction = Vector3;

struct PrincipalAxes {
  // Decreasing: values[0] >= values[1] >= values[2].
  std::array<double, 3> values{};
  // Unit and orthonormal; directions[k] belongs to values[k]. The first two
  // have their component of largest magnitude positive (the earlier one on a
  // tie); the third is the cross product of the first two, so the three form
  // a right-handed frame. For repeated values any orthonormal frame of the
  // repeated space is returned, a stable one: an exactly diagonal tensor gives
  // the axes.
  std::array<Direction, 3> directions{};
};

// Every component must be finite. The largest error of a value is a few units
// of rounding of the spectral radius, for any magnitude of the components
// that double precision holds and for repeated or nearly repeated values.
PrincipalAxes principalAxes(const SymmetricTensor& tensor);

// The same values without the directions, at a fraction of the cost.
std::array<double, 3> principalValues(const SymmetricTensor& tensor);

}  // namespace tensor3d::numerics
