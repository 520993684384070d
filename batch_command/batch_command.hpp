// The command tensor3d-lote: a table of tensors in, a table of results out.
#pragma once

#include <span>
#include <string_view>

#include "run/command_skeleton.hpp"

namespace tensor3d::lote {

// Exit statuses.
inline constexpr int everyRowAnalysed = 0;
inline constexpr int someRowNotAnalysed = 1;
// A misused command line gives commandLineMisused (run/command_skeleton.hpp).

// Runs the command with `arguments` (without the program's name) on the
// process's streams; `version` is what --version shows.
int runBatchCommand(std::span<const std::string_view> arguments, std::string_view version);

}  // namespace tensor3d::lote
