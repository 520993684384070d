// One pass of the analysis: the principal analysis of a tensor, the analysis
// of every direction of the problem under it, and the values that follow
// from its principal values.
#pragma once

#include <array>
#include <cstdint>

#include "analysis/derived_values.hpp"
#include "analysis/principal_angles.hpp"
#include "numerics/matrix3.hpp"
#include "problem/problem_data.hpp"
#include "tensor/directional_analysis.hpp"
#include "tensor/principal_analysis.hpp"
#include "tensor/tensor3.hpp"

namespace tensor3d {

struct PassAnalysis {
  ProblemKind kind = 0;  // of the tensor of the pass
  Tensor3 tensor;
  std::array<Real, 3> polynomial{};  // {I1, -I2, I3}
  PrincipalResult principal;
  // False when the eigen-solver did not converge; `principal` then holds the
  // ordering of what it left.
  bool converged = true;
  PrincipalAngles angles{};  // of the principal directions with the axes
  Real extremeShear = 0.0f;  // (lambda1 - lambda3) / 2, as the report prints it
  DerivedValues derived{};   // of the ordered principal values
  // The principal values of the tensor as read, widened to double, by the
  // double-precision eigen-solver, decreasing: what the failure criteria
  // measure, as the batch program does. Zero when a component is not finite.
  std::array<double, 3> doublePrincipal{};
  // Every direction of the list, in its order.
  std::array<DirectionAnalysis, maxDirections> cases{};
  std::int32_t directionCount = 0;
  // The cases the report shows: all of them, or those up to the first that
  // cannot be expressed in the principal axes, which stops the run.
  std::int32_t caseCount = 0;
  bool singular = false;
};

// A tensor as read (single precision), widened to double.
numerics::Matrix3 widenedTensor(const Tensor3& tensor);

// The pass over `tensor`, of `kind`, with the directions of `problem`.
PassAnalysis analysePass(const Tensor3& tensor, ProblemKind kind, const ProblemData& problem);

}  // namespace tensor3d
