#include "analysis/strain_rosette.hpp"

#include <cmath>

namespace tensor3d {

double readingsPerStrain(GaugeUnit unit) {
  switch (unit) {
    case GaugeUnit::Microstrain: return 1e6;
    case GaugeUnit::MillimetrePerMetre: return 1e3;
    case GaugeUnit::Strain: break;
  }
  return 1.0;
}

RosetteStrains rosetteStrains(RosetteLayout layout, GaugeUnit unit,
                              const std::array<double, 3>& readings,
                              std::optional<double> poissonRatio) {
  const double perStrain = readingsPerStrain(unit);
  const double a = readings[0] / perStrain;
  const double b = readings[1] / perStrain;
  const double c = readings[2] / perStrain;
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
