// The prompts of the console dialogue (ASCII, so the same bytes read alike in
// every code page).
#pragma once

#include <string_view>

#include "textio/checked_text.hpp"

namespace tensor3d::texts {

// Console dialogue.
inline constexpr std::string_view promptDataFile = checkedText("ARCHIVO DE DATOS DE ENTRADA", 27);
inline constexpr std::string_view promptResultsFile = checkedText("ARCHIVO DE RESULTADOS", 21);
inline constexpr std::string_view promptPictureFile = checkedText("ARCHIVO DEL DIAGRAMA", 20);

}  // namespace tensor3d::texts
