// The command tensor3d-mohr: its arguments, or its console dialogue, and one
// picture per data file.
#pragma once

#include <span>
#include <string_view>

#include "problem_runs/picture_status.hpp"

namespace tensor3d::mohr {

// Runs the command with `arguments` (without the program's name) on the
// process's console; `version` is what --version shows.
int runMohrCommand(std::span<const std::string_view> arguments, std::string_view version);

}  // namespace tensor3d::mohr
