// From a problem data file to the numbers of its picture, computed with the
// report's own single-precision analysis so that they agree with the report.
#pragma once

#include "mohr/mohr_model.hpp"
#include "problem/problem_data.hpp"

namespace tensor3d::mohr {

// The panels of a problem, or the first pass (1 or 2) whose tensor or
// principal values are not finite; a picture of such a pass would show
// nothing true.
struct ProblemPicture {
  Picture picture;
  int nonFinitePass = 0;
  // The read of the data file that failed; nothing is drawn then.
  ProblemRead readFailure;
};

// Reads the whole problem from `data`, then analyses the tensor as read and,
// for the kinds that convert, the converted tensor.
ProblemPicture readProblemPicture(ProblemDataReader& data);

}  // namespace tensor3d::mohr
