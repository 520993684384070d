// Values that follow from the principal values alone, in double precision so
// that products of three values near 3.4e38 stay finite; formed by the
// double-precision numerics, which hold each formula once.
#pragma once

#include <array>

namespace tensor3d {

struct Invariants {
  double first;   // l1 + l2 + l3
  double second;  // l1 l2 + l2 l3 + l3 l1
  double third;   // l1 l2 l3
};

// The invariants, the equivalent and octahedral values, the extreme shear and
// the Tresca equivalent of one pass's principal values, largest first. Which
// of them a pass shows follows from its quantity: stresses or strains.
struct DerivedValues {
  Invariants invariants;
  double extremeShear;  // (l1 - l3) / 2: the greatest shear stress, or tensor shear strain
  double tresca;  // l1 - l3: Tresca's equivalent stress, or the greatest engineering shear strain
  double vonMises;
  double octahedralNormalStress;
  double octahedralShearStress;
  double volumetricStrain;       // for small strains, the first invariant
  double octahedralShearStrain;  // the engineering one: twice the tensor one
};

DerivedValues derivedValues(const std::array<float, 3>& principal);

}  // namespace tensor3d
