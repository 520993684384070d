#include "analysis/derived_values.hpp"

#include "numerics/equivalent_values.hpp"
#include "numerics/invariants.hpp"

namespace tensor3d {

DerivedValues derivedValues(const std::array<float, 3>& principal) {
  const std::array<double, 3> values{principal[0], principal[1], principal[2]};
  const numerics::Invariants invariants = numerics::invariantsOf(
      {numerics::Vector3{values[0], 0, 0}, {0, values[1], 0}, {0, 0, values[2]}});
  const numerics::EquivalentValues equivalents = numerics::equivalentValues(values);
  return {{invariants.i1, invariants.i2, invariants.i3},
          equivalents.extremeShear,
          equivalents.tresca,
          equivalents.vonMises,
          equivalents.mean,
          equivalents.octahedralShear,
          invariants.i1,
          2.0 * equivalents.octahedralShear};
}

}  // namespace tensor3d
