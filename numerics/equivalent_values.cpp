#include "numerics/equivalent_values.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "numerics/scaling.hpp"

namespace tensor3d::numerics {

EquivalentValues equivalentValues(const std::array<double, 3>& values) {
  // The values are decreasing: the largest magnitude is at an end.
  const Scaling scaling = scalingFor(std::max(std::fabs(values[0]), std::fabs(values[2])));
  const double a = values[0] * scaling.down;
  const double b = values[1] * scaling.down;
  const double c = values[2] * scaling.down;
  const double squares = (a - b) * (a - b) + (b - c) * (b - c) + (c - a) * (c - a);
  const double vonMises = std::sqrt(squares / 2.0);
  const double sum = a + b + c;
  const double mean = sum / 3.0;
  EquivalentValues result;
  result.vonMises = vonMises * scaling.up;
  result.extremeShear = (a - c) / 2.0 * scaling.up;
  result.tresca = (a - c) * scaling.up;
  result.mean = mean * scaling.up;
  result.firstInvariant = sum * scaling.up;
  result.rootJ2 = std::sqrt(squares / 6.0) * scaling.up;
  result.octahedralShear = vonMises * (std::numbers::sqrt2 / 3.0) * scaling.up;
  result.triaxialityDefined = vonMises > 0.0;
  if (result.triaxialityDefined) result.triaxiality = mean / vonMises;
  result.largestAbsolute = std::fabs(values[0]) >= std::fabs(values[2]) ? values[0] : values[2];
  return result;
}

}  // namespace tensor3d::numerics
