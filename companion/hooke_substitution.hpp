// Hooke's law for an isotropic material with E and nu substituted, component
// by component, for the elastic conversion of kinds 3 and 4:
//   strains from stresses: e_ii = [s_ii - nu (s_jj + s_kk)] / E, e_ij = s_ij / (2 G);
//   stresses from strains: s_ii = 2 G e_ii + lambda e, s_ij = 2 G e_ij,
//   e = e11 + e22 + e33;  G = E / [2 (1 + nu)],  lambda = E nu / [(1 + nu)(1 - 2 nu)].
// Strains are tensor strains (an off-diagonal one is half the engineering
// shear strain).
#pragma once

#include <array>

#include "numerics/matrix3.hpp"
#include "tensor/tensor_quantity.hpp"

namespace tensor3d::companion {

struct HookeSubstitution {
  TensorQuantity given = TensorQuantity::Stress;
  double modulus = 0.0;  // E
  double poisson = 0.0;  // nu
  double shearModulus = 0.0;
  double lameLambda = 0.0;  // infinite with nu = 0.5
  // Stresses given: s22 + s33, s11 + s33, s11 + s22 and nu times each.
  std::array<double, 3> otherNormals{};
  std::array<double, 3> poissonTerms{};
  // Strains given: e, lambda e and 2 G e_ii.
  double volumeStrain = 0.0;
  double lambdaTerm = 0.0;
  std::array<double, 3> shearTerms{};
  numerics::Matrix3 result{};
  // False when E and nu give no finite result (E = 0, nu = -1, or nu = 0.5
  // with strains given).
  bool defined = false;
  numerics::Matrix3 reported{};  // the second pass's tensor as the report converted it
  numerics::Matrix3 differenceFromReported{};
};

// The conversion of the diagonal and upper triangle of `tensor`, which holds
// `given`, with E = `modulus` and nu = `poisson`.
HookeSubstitution hookeSubstitutionOf(const numerics::Matrix3& tensor, TensorQuantity given,
                                      double modulus, double poisson,
                                      const numerics::Matrix3& reported);

}  // namespace tensor3d::companion
