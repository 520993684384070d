// From a problem as read to its picture and what the picture program has to
// say about it. The numbers are those of the problem's one analysis, which
// the report writes too.
#pragma once

#include <string>
#include <vector>

#include "analysis/problem_analysis.hpp"
#include "analysis/problem_assessment.hpp"
#include "criteria/strengths.hpp"
#include "mohr/mohr_model.hpp"
#include "problem/problem_data.hpp"

namespace tensor3d::mohr {

struct ProblemPicture {
  // The panels of the passes that can be drawn; the notes hold the doubts
  // about the data file and the passes left out. No panel: no picture.
  Picture picture;
  // One UTF-8 line for each warning of the assessment, in its order, for the
  // console: each says what to do.
  std::vector<std::string> messages;
};

// `problem` as the reader left it (unit vectors formed), read whole, its
// analysis and what the analysis means (assessProblem); `strengths`, those
// the assessment measured, give the envelopes.
ProblemPicture problemPicture(const ProblemData& problem, const ProblemAnalysis& analysis,
                              const ProblemAssessment& assessment,
                              const criteria::Strengths& strengths = {});

}  // namespace tensor3d::mohr
