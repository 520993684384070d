// What tensor3d says about its command line. Worded without letters outside
// ASCII: a Windows console and a Linux terminal read other bytes for them.
#pragma once

#include <array>
#include <string_view>

namespace tensor3d::texts {

inline constexpr std::string_view programName = "tensor3d";
inline constexpr std::string_view commandLinePrefix = "tensor3d: ";

// The usage, one line each; the last one ends with the program's name and
// version, then usageEnd.
inline constexpr std::array<std::string_view, 11> usageLines = {
    "Uso: tensor3d [DATOS [RESULTADOS]]",
    "     tensor3d -h | --help | --version",
    "",
    "Analiza el tensor de esfuerzos o de deformaciones del archivo de datos",
    "DATOS y escribe el informe en el archivo RESULTADOS, que se crea o se",
    "reemplaza. El nombre que no se da aqui se pregunta en la consola. Un",
    "nombre dado aqui se usa entero, tal como llega: sin limite de longitud y",
    "sin apostrofos.",
    "",
    "  -h, --help  esta ayuda",
    "  --version   escribe \"",
};
inline constexpr std::string_view usageEnd = "\"";

inline constexpr std::string_view unknownArgument = "argumento no reconocido: ";
inline constexpr std::string_view extraName = "sobra el argumento: ";

}  // namespace tensor3d::texts
