// The checks that close a worked solution: the roots give back the
// invariants (s1 + s2 + s3 = I1, s1 s2 + s2 s3 + s3 s1 = I2, s1 s2 s3 = I3)
// and the principal directions are orthogonal.
#pragma once

#include <array>

#include "companion/principal_directions.hpp"
#include "numerics/invariants.hpp"

namespace tensor3d::companion {

struct SolutionChecks {
  double sum = 0.0;           // s1 + s2 + s3
  double pairProducts = 0.0;  // s1 s2 + s2 s3 + s3 s1
  double product = 0.0;       // s1 s2 s3
  double sumMinusI1 = 0.0;
  double pairProductsMinusI2 = 0.0;
  double productMinusI3 = 0.0;
  std::array<double, 3> orthogonality{};  // n1.n2, n1.n3, n2.n3
};

SolutionChecks solutionChecksOf(const numerics::Invariants& invariants,
                                const std::array<double, 3>& roots,
                                const std::array<PrincipalDirection, 3>& directions);

}  // namespace tensor3d::companion
