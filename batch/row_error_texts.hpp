// Why a row of a table has no results, as its `error` field and the console
// say it. Plain ASCII, without separators of any dialect, so that the same
// bytes read alike in a terminal, a Windows console and a spreadsheet.
#pragma once

#include <string_view>

namespace tensor3d::batch::texts {

inline constexpr std::string_view emptyRow = "fila vacia";
// A quote opened a field and did not close it within the limits of
// batch/row_limits.hpp.
inline constexpr std::string_view unclosedQuote = "comillas sin cerrar";
// "la fila pasa de 16777216 bytes"
inline constexpr std::string_view tooLongBefore = "la fila pasa de ";
inline constexpr std::string_view tooLongAfter = " bytes";
// "la fila tiene N campos y el encabezado M"
inline constexpr std::string_view fieldCountBefore = "la fila tiene ";
inline constexpr std::string_view fieldCountMiddle = " campos y el encabezado ";
// A component's name, then one of these.
inline constexpr std::string_view emptyValue = ": vacio";
inline constexpr std::string_view notANumber = ": no es un numero";
inline constexpr std::string_view outOfRange = ": fuera del alcance de la doble precision";
inline constexpr std::string_view notFinite = ": no es finito";
inline constexpr std::string_view wrongDecimalMark =
    ": no es un numero (marca decimal de otro tipo)";

}  // namespace tensor3d::batch::texts
