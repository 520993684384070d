// The scalar measures of a state that follow from its principal values: the
// one home of von Mises', Tresca's and the octahedral values. Each is formed
// on the values scaled by a power of two (numerics/scaling.hpp), so it is
// finite whenever its exact value is representable, and positive whenever
// the values are not all equal.
//   von Mises         sqrt(((v1 - v2)^2 + (v2 - v3)^2 + (v3 - v1)^2) / 2) = sqrt(3 J2)
//   extreme shear     (v1 - v3) / 2
//   Tresca            v1 - v3
//   I1                v1 + v2 + v3
//   mean              I1 / 3, also the octahedral normal value
//   sqrt(J2)          sqrt(((v1 - v2)^2 + (v2 - v3)^2 + (v3 - v1)^2) / 6)
//   octahedral shear  sqrt((v1 - v2)^2 + (v2 - v3)^2 + (v3 - v1)^2) / 3 = sqrt(2 J2 / 3)
//   triaxiality       mean / von Mises; not defined when von Mises is zero
//   largest absolute  the value farthest from zero, with its sign (v1 on a tie)
// For strains these are tensor measures: the engineering shear strains are
// twice the extreme and octahedral shears, the equivalent strain two thirds
// of von Mises' measure.
#pragma once

#include <array>

namespace tensor3d::numerics {

struct EquivalentValues {
  double vonMises = 0;
  double extremeShear = 0;
  double tresca = 0;
  double mean = 0;
  double firstInvariant = 0;
  double rootJ2 = 0;
  double octahedralShear = 0;
  bool triaxialityDefined = false;
  double triaxiality = 0;
  double largestAbsolute = 0;
};

// `values` decreasing (as the eigen-solver gives them) and finite.
EquivalentValues equivalentValues(const std::array<double, 3>& values);

}  // namespace tensor3d::numerics
