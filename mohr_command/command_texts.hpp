// What tensor3d-mohr says on the console besides the prompts, the run-time
// diagnostics it shares with tensor3d and the messages about a problem.
// Worded without letters outside ASCII: a Windows console and a Linux
// terminal read other bytes for them, and these bytes read alike in both.
#pragma once

#include <string_view>

namespace tensor3d::mohr::texts {

inline constexpr std::string_view programName = "tensor3d-mohr";

inline constexpr std::string_view usage =
    "Uso: tensor3d-mohr [-o DIAGRAMA.svg] [RESISTENCIAS] DATOS...\n"
    "     tensor3d-mohr --plano [--angulo GRADOS] [-o DIAGRAMA.svg] DATOS...\n"
    "     tensor3d-mohr\n"
    "\n"
    "Dibuja el diagrama de Mohr del problema de cada archivo de datos de\n"
    "tensor3d: una imagen SVG por archivo, en la misma carpeta, con el nombre\n"
    "del archivo de datos terminado en .svg (placa.txt da placa.svg).\n"
    "Sin argumentos pregunta en la consola por el archivo de datos y el del\n"
    "diagrama. Las resistencias del material, en las unidades de esfuerzo\n"
    "del archivo de datos, agregan las envolventes de los criterios de falla\n"
    "y sus factores de seguridad, que tambien se escriben tras el renglon\n"
    "\"diagrama escrito\": una tabla por grupo de materiales (ductiles,\n"
    "fragiles, suelos y rocas), con el criterio que rige en cada grupo.\n"
    "\n"
    "  -o DIAGRAMA.svg  el nombre de la imagen, para un solo archivo de datos\n"
    "  --fluencia SY    resistencia de fluencia: von Mises y Tresca\n"
    "  --traccion ST    resistencia a traccion: esfuerzo normal maximo; con\n"
    "                   --compresion, Coulomb-Mohr, Mohr modificado y\n"
    "                   Drucker-Prager\n"
    "  --compresion SC  resistencia a compresion, positiva\n"
    "  --cohesion C     cohesion; con --friccion, Mohr-Coulomb\n"
    "  --friccion PHI   angulo de friccion interna en grados, de 0 a menos de 90\n"
    "  --plano          la vista plana de un tensor de fila y columna z nulas\n"
    "                   (esfuerzo o deformacion plana): el circulo del plano\n"
    "                   con las caras X e Y, 2 theta p, y el elemento girado\n"
    "                   0, theta p y el angulo de --angulo\n"
    "  --angulo GRADOS  con --plano, el giro antihorario del tercer elemento\n"
    "  -h, --help       esta ayuda\n"
    "  --version        escribe \"";

// The usage ends with the program's name and version, then these bytes.
inline constexpr std::string_view usageEnd = "\"\n";

inline constexpr std::string_view unknownArgument = "argumento no reconocido: ";
inline constexpr std::string_view missingPictureName = "falta el nombre del diagrama tras -o";
inline constexpr std::string_view oneDataFileWithName = "-o admite un solo archivo de datos";
inline constexpr std::string_view noDataFiles = "faltan los archivos de datos";
// "FIRST y SECOND darian el mismo diagrama PICTURE; ...".
inline constexpr std::string_view andData = " y ";
inline constexpr std::string_view samePicture = " darian el mismo diagrama ";
inline constexpr std::string_view drawOneByOne = "; dibujelos uno a uno con -o DIAGRAMA.svg";

inline constexpr std::string_view pictureWritten = "diagrama escrito: ";

inline constexpr std::string_view pictureIsDataFile =
    ": el diagrama no puede ser el propio archivo de datos";

// "no se pudo escribir el diagrama NAME: why; what to do".
inline constexpr std::string_view pictureNotWritten = "no se pudo escribir el diagrama ";
inline constexpr std::string_view folderNotFound = ": la carpeta no existe";
inline constexpr std::string_view accessDenied =
    ": no hay permiso para escribir en la carpeta o sobre el archivo";
inline constexpr std::string_view badName = ": el sistema no admite ese nombre";
inline constexpr std::string_view notStored = ": el disco no guardo los datos (lleno o retirado)";
inline constexpr std::string_view notReplaced =
    ": no se pudo reemplazar el diagrama anterior (abierto en otro programa?)";
inline constexpr std::string_view otherNameOption =
    "; escriba en otra carpeta o nombre el diagrama con -o DIAGRAMA.svg";
inline constexpr std::string_view otherNameAnswer =
    "; responda otro nombre o carpeta para el diagrama";

// The plane view: its angle, and a tensor it cannot show.
inline constexpr std::string_view missingAngle = "falta el angulo en grados tras --angulo";
inline constexpr std::string_view badAngle = "--angulo: no es un angulo en grados: ";
inline constexpr std::string_view angleWithoutPlane = "--angulo va con --plano";
inline constexpr std::string_view notPlane =
    ": el tensor no es plano; --plano pide la fila y la columna z en cero";

// An option that asks for failure criteria without its value: "falta el
// valor tras --fluencia" (what is wrong with a value: strength_input/).
inline constexpr std::string_view missingStrength = "falta el valor tras ";

// A console interrupt ends the run with this line.
inline constexpr std::string_view interrupted =
    "tensor3d-mohr: interrumpido; no queda ningun diagrama a medio escribir";

}  // namespace tensor3d::mohr::texts
