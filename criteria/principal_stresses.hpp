// The principal stresses the criteria are written in, in double precision:
// the eigen-solver's (numerics/symmetric_eigen3.hpp) for a tensor.
#pragma once

#include <array>

namespace tensor3d::criteria {

// sigma1 >= sigma2 >= sigma3 where a formula needs them so.
using PrincipalStresses = std::array<double, 3>;

}  // namespace tensor3d::criteria
