// What the picture's run says on the console about one data file: its
// messages and the table of its safety factors. Plain ASCII, as every
// console text of tensor3d-mohr (mohr_command/command_texts.hpp).
#pragma once

#include <string_view>

namespace tensor3d::mohr::texts {

inline constexpr std::string_view messagePrefix = "tensor3d-mohr: ";

// A message about a data file follows its name and this.
inline constexpr std::string_view afterDataName = ": ";

// The table of the safety factors that follows the line naming the picture:
// "Factores de seguridad de placa.txt:", a heading per group of materials
// indented by two blanks, its criteria and what governs in it by four, each
// after "pasada 1  " when the problem has two passes, and why a factor is
// missing after its dash.
inline constexpr std::string_view factorTableHeading = "Factores de seguridad de ";
inline constexpr std::string_view factorTableHeadingEnd = ":";
inline constexpr std::string_view groupIndent = "  ";
inline constexpr std::string_view factorIndent = "    ";
inline constexpr std::string_view afterPass = "  ";
inline constexpr std::string_view beforeReason = "  ";

}  // namespace tensor3d::mohr::texts
