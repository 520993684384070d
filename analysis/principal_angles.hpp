// The angles, in degrees, between each principal direction of a pass and the
// three axes, as the report prints them.
#pragma once

#include <array>

#include "tensor/principal_analysis.hpp"

namespace tensor3d {

// [k][axis]: the angle of the k-th ordered principal direction with axis
// 1, 2 or 3 (0-based), in single precision from its cosine.
using PrincipalAngles = std::array<std::array<Real, 3>, 3>;

PrincipalAngles principalAngles(const PrincipalResult& principal);

}  // namespace tensor3d
