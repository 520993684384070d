// The words of the failure criteria in the picture, as UTF-8 (universal
// character names: \u00E1 = á, \u00F3 = ó, \u03C3 = sigma, \u2014 = em
// dash, \u2212 = minus sign). The criteria's own names and the reasons for a
// missing factor belong to the criteria library.
#pragma once

#include <string_view>

namespace tensor3d::mohr::texts {

inline constexpr std::string_view factorsHeading = "Factores de seguridad";
inline constexpr std::string_view noFactor = "\u2014";
inline constexpr std::string_view governing = "Rige: ";
// Several groups of materials, each with its own governing criterion:
// "Rige, por material:", then "dúctiles: Tresca"...
inline constexpr std::string_view governingByGroup = "Rige, por material:";
inline constexpr std::string_view groupSeparator = ": ";

// The legend of the envelopes.
inline constexpr std::string_view tensionCutOff = "Corte en tracci\u00F3n (\u03C3 = St)";
inline constexpr std::string_view compressionCutOff =
    "Corte en compresi\u00F3n (\u03C3 = \u2212Sc)";
inline constexpr std::string_view testCircles = "Ensayos uniaxiales (St, Sc)";

}  // namespace tensor3d::mohr::texts
