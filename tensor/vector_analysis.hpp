// The vector a tensor assigns to a unit direction, split into its part along
// the direction and its part across it.
#pragma once

#include <array>

#include "tensor/real.hpp"
#include "tensor/tensor3.hpp"

namespace tensor3d {

struct VectorAnalysis {
  std::array<Real, 3> vector{};  // M u: the stress vector, or the strain vector
  Real squaredLength = 0.0f;     // of the vector
  Real magnitude = 0.0f;         // the vector's length
  Real normal = 0.0f;            // its component along u: normal stress, linear strain
  Real shear = 0.0f;             // its component across u: shear stress, angular strain
};

// The components divided by their length ((x*x + y*y) + z*z, square-rooted);
// a zero vector gives NaN components, unguarded.
std::array<Real, 3> unitVectorOf(const std::array<float, 3>& components);

VectorAnalysis analyseVector(const Tensor3& tensor, const std::array<Real, 3>& u);

}  // namespace tensor3d
