// The planes of largest shear: their normals bisect the first and third
// principal directions, (n1 + n3) / sqrt(2) and (n1 - n3) / sqrt(2); on both
// the shear is (s1 - s3) / 2 and the normal value (s1 + s3) / 2.
#pragma once

#include <array>

#include "companion/principal_directions.hpp"

namespace tensor3d::companion {

struct LargestShear {
  std::array<numerics::Vector3, 2> normals{};  // (n1 + n3) / sqrt(2), (n1 - n3) / sqrt(2)
  double shear = 0.0;                          // (s1 - s3) / 2
  double normal = 0.0;                         // (s1 + s3) / 2
};

// `roots` decreasing and finite, `directions` theirs.
LargestShear largestShearOf(const std::array<double, 3>& roots,
                            const std::array<PrincipalDirection, 3>& directions);

}  // namespace tensor3d::companion
