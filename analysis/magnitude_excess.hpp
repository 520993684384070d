// Values no material holds: a principal strain larger than 5 % (metals,
// concrete, wood and most plastics break or flow for good before, and a
// strain gauge cannot follow them), or a principal stress larger than a
// tenth of E (the stress of a 10 % elastic strain, ten times the 1 % that
// the stiffest materials reach). Such a value is most often a unit slip,
// microstrain typed as strain or kPa as MPa; the analysis of it stands, and
// whoever shows it says so beside it. A stress is judged only where the
// problem gives E.
#pragma once

#include <optional>

#include "analysis/problem_analysis.hpp"

namespace tensor3d {

inline constexpr double strainMagnitudeLimit = 0.05;
inline constexpr double stressMagnitudeLimitOverE = 0.1;

struct MagnitudeExcess {
  double largest = 0.0;  // the size of the largest principal value
  double limit = 0.0;    // what it passed
};

// Of the pass `number` (1 or 2) of `analysis`; none when its values are
// within the limit, not finite, or a stress without E.
std::optional<MagnitudeExcess> magnitudeExcess(const ProblemAnalysis& analysis, int number);

}  // namespace tensor3d
