// A table of a strain rosette's readings, one row per instant: each row's
// three readings become the strains of the gauges' point (the page's one
// rosette reduction, analysis/strain_rosette.hpp) and those the stresses of
// an isotropic material (Hooke's law as the companion substitutes it), which
// the row is then analysed as.
#pragma once

#include <array>

#include "analysis/strain_rosette.hpp"

namespace tensor3d::batch {

struct RosetteSettings {
  RosetteLayout layout = RosetteLayout::Rectangular;
  GaugeUnit unit = GaugeUnit::Microstrain;
  // On a free surface (no stress normal to it): the strain normal to it from
  // Poisson's ratio. Otherwise in plane strain: no strain normal to the plane.
  bool freeSurface = true;
  double modulus = 0.0;  // E, in the unit of the stresses wanted
  double poisson = 0.0;  // nu, within (-1, 0.5)
};

// The stresses xx, yy, zz, xy, yz, xz of the point whose gauges a, b, c read
// `readings`.
std::array<double, 6> rosetteStresses(const RosetteSettings& settings,
                                      const std::array<double, 3>& readings);

}  // namespace tensor3d::batch
