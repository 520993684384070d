// The decomposition of a pass's tensor into its mean part (hydrostatic
// stress, or mean strain) and its deviator, with the values derived from
// them: J2, J3, the Lode angle, the stress triaxiality, the octahedral values
// (these last from the principal values, numerics/equivalent_values.hpp).
//   von Mises stress   s_vM = sqrt(3 J2)
//   triaxiality        s_m / s_vM (stresses only; not defined when s_vM = 0)
//   octahedral normal  s_m = I1 / 3
//   octahedral shear   sqrt(2 J2 / 3); for strains the engineering value,
//                      twice the tensor one
#pragma once

#include "numerics/lode_angle.hpp"
#include "numerics/matrix3.hpp"
#include "tensor/tensor_quantity.hpp"

namespace tensor3d::companion {

struct Decomposition {
  TensorQuantity quantity = TensorQuantity::Stress;
  double mean = 0.0;  // also the octahedral normal value
  numerics::Matrix3 deviator{};
  double j2 = 0.0;
  double j3 = 0.0;
  numerics::LodeAngle lode;
  double vonMises = 0.0;  // stresses only
  bool triaxialityDefined = false;
  double triaxiality = 0.0;
  double octahedralShear = 0.0;
};

// The decomposition of the diagonal and upper triangle of `t`, which holds
// `quantity`.
Decomposition decompositionOf(const numerics::Matrix3& t, TensorQuantity quantity);

}  // namespace tensor3d::companion
