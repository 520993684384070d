// The steps a student writes for a plane of the problem, in double
// precision: the traction on the plane of unit normal n, t = T n, each of
// its components the row of T times n; the normal value sigma_n = t . n; and
// the shear value tau_n = sqrt(|t|^2 - sigma_n^2), a magnitude with no sign.
// For strains the same steps give the strain vector, the linear strain and
// half the engineering shear strain.
#pragma once

#include <array>

#include "numerics/matrix3.hpp"

namespace tensor3d::companion {

struct PlaneSteps {
  // False when the components are all zero or not all finite: no plane.
  bool defined = false;
  double length = 0.0;         // of the components as given
  numerics::Vector3 normal{};  // the components divided by their length
  numerics::Vector3 traction{};
  double tractionSquared = 0.0;  // |t|^2
  double normalValue = 0.0;
  double shearValue = 0.0;
};

// `tensor` holds the state in the axes the components are given in;
// the components are normalised as the report normalises them, divided by
// sqrt((x^2 + y^2) + z^2).
PlaneSteps planeStepsOf(const numerics::Matrix3& tensor, const std::array<float, 3>& components);

}  // namespace tensor3d::companion
