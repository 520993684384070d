#include "companion/decomposition.hpp"

#include <cmath>

#include "companion/deviatoric_part.hpp"

namespace tensor3d::companion {

Decomposition decompositionOf(const Matrix3& t, TensorQuantity quantity) {
  Decomposition d;
  d.quantity = quantity;
  const DeviatoricPart part = deviatoricPartOf(t);
  d.mean = part.mean;
  d.deviator = part.deviator;
  d.j2 = part.j2;
  d.j3 = part.j3;
  d.lode = lodeAngleOf(part);
  const double tensorShear = std::sqrt(2.0 * part.j2 / 3.0);
  if (quantity == TensorQuantity::Stress) {
    d.vonMises = std::sqrt(3.0 * part.j2);
    d.triaxialityDefined = d.vonMises > 0.0 && std::isfinite(d.vonMises);
    if (d.triaxialityDefined) d.triaxiality = d.mean / d.vonMises;
    d.octahedralShear = tensorShear;
  } else {
    d.octahedralShear = 2.0 * tensorShear;
  }
  return d;
}

}  // namespace tensor3d::companion
