// The largest root of beta^3 - 3 beta - 2 s for s in [0, 1]: the largest
// principal value of a deviator scaled so that tr(C^2) = 6, whose half
// determinant is s. It lies in [sqrt(3), 2] and is a simple root there.
#pragma once

namespace tensor3d::numerics {

// A cubic fitted to 2 cos(acos(s) / 3) on [0, 1] (within 1.4e-4), then two
// Newton steps, each of which squares the error: the root to a rounding unit
// or two, without the trigonometric functions, whose results differ between
// C libraries.
inline double largestDepressedRoot(double s) {
  double beta = ((0.01874897 * s - 0.08126101) * s + 0.33042943) * s + 1.73218504;
  for (int step = 0; step < 2; ++step) {
    beta -= (beta * beta * beta - 3 * beta - 2 * s) / (3 * beta * beta - 3);
  }
  return beta;
}

}  // namespace tensor3d::numerics
