// A symmetric second-order tensor by its six independent components.
#pragma once

#include <algorithm>
#include <cmath>

#include "numerics/matrix3.hpp"

namespace tensor3d::numerics {

struct SymmetricTensor {
  double xx = 0;
  double yy = 0;
  double zz = 0;
  double xy = 0;
  double yz = 0;
  double xz = 0;
};

// The diagonal and upper triangle of `m`.
inline SymmetricTensor symmetricTensorOf(const Matrix3& m) {
  return {m[0][0], m[1][1], m[2][2], m[0][1], m[1][2], m[0][2]};
}

inline double largestComponent(const SymmetricTensor& t) {
  return std::max(std::max(std::max(std::fabs(t.xx), std::fabs(t.yy)),
                           std::max(std::fabs(t.zz), std::fabs(t.xy))),
                  std::max(std::fabs(t.yz), std::fabs(t.xz)));
}

}  // namespace tensor3d::numerics
