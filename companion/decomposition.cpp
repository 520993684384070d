#include "companion/decomposition.hpp"

#include "numerics/equivalent_values.hpp"
#include "numerics/symmetric_eigen3.hpp"

namespace tensor3d::companion {

Decomposition decompositionOf(const numerics::Matrix3& t, TensorQuantity quantity) {
  Decomposition d;
  d.quantity = quantity;
  const numerics::DeviatoricPart part = numerics::deviatoricPartOf(t);
  d.mean = part.mean;
  d.deviator = part.deviator;
  d.j2 = part.j2;
  d.j3 = part.j3;
  d.lode = numerics::lodeAngleOf(part);
  if (!numerics::allFinite(numerics::symmetricFromUpper(t))) return d;
  const numerics::EquivalentValues equivalents =
      numerics::equivalentValues(numerics::principalValues(numerics::symmetricTensorOf(t)));
  if (quantity == TensorQuantity::Stress) {
    d.vonMises = equivalents.vonMises;
    d.triaxialityDefined = equivalents.triaxialityDefined;
    d.triaxiality = equivalents.triaxiality;
    d.octahedralShear = equivalents.octahedralShear;
  } else {
    d.octahedralShear = 2.0 * equivalents.octahedralShear;
  }
  return d;
}

}  // namespace tensor3d::companion
