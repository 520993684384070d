// The safety factors on the console, after the line that names the picture:
// under a heading per group of materials, one line per criterion given,
// with its factor or a dash and why, then the one that governs in the group.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/problem_assessment.hpp"

namespace tensor3d::mohr {

// The lines in plain ASCII, without line ends; none when no pass was
// measured. With two passes each line names its pass.
std::vector<std::string> factorTable(const ProblemAssessment& assessment,
                                     std::string_view dataName);

}  // namespace tensor3d::mohr
