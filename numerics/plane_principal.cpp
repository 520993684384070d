#include "numerics/plane_principal.hpp"

#include <algorithm>
#include <cmath>

namespace tensor3d::numerics {

// Halves are taken before sums and differences, and the squares are formed
// in units of the larger of the half difference and the shear, so that
// nothing overflows or vanishes. The direction is formed without
// cancellation: from h + r when the first axis carries the larger value,
// else from r - h.
PlanePrincipal planePrincipal(double p, double q, double shear) {
  PlanePrincipal result;
  result.centre = p / 2 + q / 2;
  const double half = p / 2 - q / 2;
  const double size = std::max(std::fabs(half), std::fabs(shear));
  if (!(size > 0)) {
    result.larger = result.smaller = result.centre;
    return result;
  }
  const double h = half / size, m = shear / size;
  const double r = std::sqrt(h * h + m * m);
  result.radius = r * size;
  result.larger = result.centre + result.radius;
  result.smaller = result.centre - result.radius;
  double cu = h >= 0 ? h + r : m;
  double cv = h >= 0 ? m : r - h;
  const double length = 1 / std::sqrt(cu * cu + cv * cv);
  result.along = cu * length;
  result.across = cv * length;
  return result;
}

}  // namespace tensor3d::numerics
