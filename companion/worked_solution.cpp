#include "companion/worked_solution.hpp"

namespace tensor3d::companion {

WorkedSolution workedSolutionOf(const Matrix3& tensor, const ReportedPrincipal& reported) {
  WorkedSolution w;
  w.tensor = symmetricFromUpper(tensor);
  w.invariants = invariantsOf(w.tensor);
  w.roots = trigonometricRootsOf(w.tensor);
  w.reportedValues = reported.values;
  for (int k = 0; k < 3; ++k) w.rootsMinusReported[k] = w.roots.roots[k] - reported.values[k];
  w.directions = principalDirectionsOf(w.tensor, w.roots, reported.directions);
  w.checks = solutionChecksOf(w.invariants, w.roots.roots, w.directions);
  return w;
}

}  // namespace tensor3d::companion
