// From a problem as read to its picture and what the picture program has to
// say about it. The numbers are those of the problem's one analysis, which
// the report writes too.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "analysis/problem_analysis.hpp"
#include "mohr/mohr_model.hpp"
#include "mohr/picture_messages.hpp"
#include "problem/decimal_comma_watch.hpp"
#include "problem/problem_data.hpp"

namespace tensor3d::mohr {

struct ProblemPicture {
  // The panels of the passes that can be drawn; the notes hold the doubts
  // about the data file and the passes left out. No panel: no picture.
  Picture picture;
  // One UTF-8 line each, for the console: the doubts, the cases without a
  // point and the passes that cannot be drawn, each saying what to do.
  std::vector<std::string> messages;
  // What each message tells, in the same order, for a program that shows
  // them otherwise.
  std::vector<MessageFacts> facts;
};

// `problem` as the reader left it (unit vectors formed), read whole, and its
// analysis; `commaNumbers` are the data file's lines with a comma between
// two digits, and the number written so.
ProblemPicture problemPicture(const ProblemData& problem, const ProblemAnalysis& analysis,
                              std::span<const CommaNumber> commaNumbers);

}  // namespace tensor3d::mohr
