#include "analysis/strain_rosette.hpp"

#include <cmath>

namespace tensor3d {

RosetteStrains rosetteStrains(RosetteLayout layout, const std::array<double, 3>& readings,
                              std::optional<double> poissonRatio) {
  const auto [a, b, c] = readings;
  RosetteStrains strains;
  strains.exx = a;
  if (layout == RosetteLayout::Rectangular) {
    strains.eyy = c;
    strains.gammaXy = 2.0 * b - a - c;
  } else {
    strains.eyy = (2.0 * (b + c) - a) / 3.0;
    strains.gammaXy = 2.0 * (b - c) / std::sqrt(3.0);
  }
  strains.exy = strains.gammaXy / 2.0;
  if (poissonRatio && std::isfinite(*poissonRatio) && *poissonRatio < 1.0) {
    const double nu = *poissonRatio;
    strains.ezz = -nu * (strains.exx + strains.eyy) / (1.0 - nu);
  }
  return strains;
}

}  // namespace tensor3d
