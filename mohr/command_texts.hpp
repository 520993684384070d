// What tensor3d-mohr says on the console besides the prompts and the run-time
// diagnostics it shares with tensor3d. Worded without letters outside ASCII:
// a Windows console and a Linux terminal read other bytes for them, and these
// bytes read alike in both.
#pragma once

#include <string_view>

namespace tensor3d::mohr::texts {

inline constexpr std::string_view programName = "tensor3d-mohr";
inline constexpr std::string_view messagePrefix = "tensor3d-mohr: ";

inline constexpr std::string_view usage =
    "Uso: tensor3d-mohr [-o DIAGRAMA.svg] DATOS...\n"
    "     tensor3d-mohr\n"
    "\n"
    "Dibuja el diagrama de Mohr del problema de cada archivo de datos de\n"
    "tensor3d: una imagen SVG por archivo, en la misma carpeta, con el nombre\n"
    "del archivo de datos terminado en .svg (placa.txt da placa.svg).\n"
    "Sin argumentos pregunta en la consola por el archivo de datos y el del\n"
    "diagrama.\n"
    "\n"
    "  -o DIAGRAMA.svg  el nombre de la imagen, para un solo archivo de datos\n"
    "  -h, --help       esta ayuda\n"
    "  --version        escribe \"";

// The usage ends with the program's name and version, then these bytes.
inline constexpr std::string_view usageEnd = "\"\n";

inline constexpr std::string_view unknownArgument = "argumento no reconocido: ";
inline constexpr std::string_view missingPictureName = "falta el nombre del diagrama tras -o";
inline constexpr std::string_view oneDataFileWithName = "-o admite un solo archivo de datos";
inline constexpr std::string_view noDataFiles = "faltan los archivos de datos";

inline constexpr std::string_view pictureWritten = "diagrama escrito: ";
inline constexpr std::string_view passCaption = ": pasada ";
inline constexpr std::string_view nonFiniteTensor =
    ": tensor con valores no finitos (NaN o infinito); no se escribe el diagrama";
inline constexpr std::string_view pictureIsDataFile =
    ": el diagrama no puede ser el propio archivo de datos";
inline constexpr std::string_view pictureNotWritten = "no se pudo escribir el diagrama ";

}  // namespace tensor3d::mohr::texts
