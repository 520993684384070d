// The stress vector on a plane, or the strain vector in a direction, for one
// entry of the direction list: in the general axes under the tensor of the
// pass, and in the principal axes under the principal tensor.
#pragma once

#include <array>

#include "tensor/linear_solve.hpp"
#include "tensor/principal_analysis.hpp"
#include "tensor/real.hpp"
#include "tensor/tensor3.hpp"
#include "tensor/vector_analysis.hpp"

namespace tensor3d {

// The axes a direction is given in; Other has no analysis.
enum class DirectionFrame { General, Principal, Other };

// The numbers of one entry's "Caso" block. Frame Other has none.
struct DirectionAnalysis {
  DirectionFrame frame = DirectionFrame::Other;
  // Frame General: the tensor of the pass at the unit vector e.
  VectorAnalysis general;
  // Frame General: whether e could be expressed in the principal axes. When
  // Singular, nothing below is computed.
  LinearSolveStatus toPrincipalAxes = LinearSolveStatus::Solved;
  // The direction in the principal axes: x with Q x = e for General, e
  // itself for Principal.
  std::array<Real, 3> principalAxes{};
  // The principal tensor at that direction.
  VectorAnalysis principal;
};

// `unitVector` is the direction e, given in `frame`.
DirectionAnalysis analyseDirection(DirectionFrame frame, const std::array<Real, 3>& unitVector,
                                   const Tensor3& tensor, const PrincipalResult& principal);

}  // namespace tensor3d
