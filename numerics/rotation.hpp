// A symmetric tensor in new axes, T' = R T R^T, where row i of R holds the
// new axis i in the old axes. Formed on the components scaled by a power of
// two (numerics/scaling.hpp), so that no sum of products overflows where the
// turned components themselves are finite.
#pragma once

#include "numerics/matrix3.hpp"

namespace tensor3d::numerics {

// `t`: its diagonal and upper triangle; `r`: a rotation.
Matrix3 rotated(const Matrix3& t, const Matrix3& r);

}  // namespace tensor3d::numerics
