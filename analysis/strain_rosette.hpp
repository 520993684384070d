// A strain rosette's three gauge readings turned into the strain tensor of
// the point they measure: the strains of the gauges' plane, x, y, and, on a
// free surface (no stress normal to it, none along it out of the plane), the
// strain normal to it by Hooke's law. The readings come in the unit the
// gauges read in and leave as strains (m/m): this is the conversion's one
// home.
#pragma once

#include <array>
#include <optional>

namespace tensor3d {

// The gauges' angles from the x axis: 0, 45 and 90 degrees, or 0, 60 and
// 120 degrees.
enum class RosetteLayout { Rectangular, Delta };

// What the gauges read in: microstrain (a millionth, as gauge instruments
// read), millimetres per metre (a thousandth) or strain itself.
enum class GaugeUnit { Microstrain, MillimetrePerMetre, Strain };

// How many of `unit` make a strain of 1: readings are divided by it, which
// gives 800 microstrain as the double nearest 0.0008.
double readingsPerStrain(GaugeUnit unit);

struct RosetteStrains {
  double exx = 0.0;
  double eyy = 0.0;
  double gammaXy = 0.0;  // engineering shear strain
  double exy = 0.0;      // tensor shear strain, gammaXy / 2
  // The strain normal to a free surface, -nu (exx + eyy) / (1 - nu); none
  // without a Poisson's ratio below 1.
  std::optional<double> ezz;
};

// `readings` in `unit`; the strains in m/m.
RosetteStrains rosetteStrains(RosetteLayout layout, GaugeUnit unit,
                              const std::array<double, 3>& readings,
                              std::optional<double> poissonRatio);

}  // namespace tensor3d
