#include "companion/worked_solution.hpp"

#include "numerics/symmetric_eigen3.hpp"

namespace tensor3d::companion {

WorkedSolution workedSolutionOf(const numerics::Matrix3& tensor,
                                const ReportedPrincipal& reported) {
  WorkedSolution w;
  w.tensor = numerics::symmetricFromUpper(tensor);
  w.invariants = numerics::invariantsOf(w.tensor);
  numerics::PrincipalAxes axes;
  if (numerics::allFinite(w.tensor))
    axes = numerics::principalAxes(numerics::symmetricTensorOf(w.tensor));
  w.roots = trigonometricRootsOf(w.tensor, axes.values);
  w.reportedValues = reported.values;
  for (int k = 0; k < 3; ++k) w.rootsMinusReported[k] = w.roots.roots[k] - reported.values[k];
  w.directions = principalDirectionsOf(w.tensor, w.roots.rootCase, axes, reported.directions);
  w.checks = solutionChecksOf(w.invariants, w.roots.roots, w.directions);
  w.largestShear = largestShearOf(w.roots.roots, w.directions);
  return w;
}

}  // namespace tensor3d::companion
