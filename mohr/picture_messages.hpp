// The messages about a problem, worded once: the console shows them and the
// picture's notes repeat those that concern what it shows.
#pragma once

#include <string>

#include "analysis/problem_assessment.hpp"

namespace tensor3d::mohr {

// The message of one warning of the assessment: a doubt starts with its
// line, a case or a pass with its pass.
std::string warningMessage(const Warning& warning);

}  // namespace tensor3d::mohr
