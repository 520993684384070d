// What the strength options say about a value on the console, in plain
// ASCII: "--fluencia abc: no es un numero", "--fluencia -5: la resistencia
// ...".
#pragma once

#include <string_view>

namespace tensor3d::strength_input::texts {

inline constexpr std::string_view notANumber = ": no es un numero";
inline constexpr std::string_view afterStrength = ": ";

}  // namespace tensor3d::strength_input::texts
