// What tensor3d-lote says on the console. Worded without letters outside
// ASCII: a Windows console and a Linux terminal read other bytes for them,
// and these bytes read alike in both.
#pragma once

#include <string_view>

namespace tensor3d::lote::texts {

inline constexpr std::string_view programName = "tensor3d-lote";
inline constexpr std::string_view messagePrefix = "tensor3d-lote: ";

inline constexpr std::string_view usage =
    "Uso: tensor3d-lote [opciones] [ENTRADA [SALIDA]]\n"
    "\n"
    "Analiza cada fila de una tabla de tensores (la salida de un programa de\n"
    "elementos finitos, por ejemplo) y escribe la tabla de resultados: valores\n"
    "principales, cortante maximo, von Mises y Tresca. Sin ENTRADA, o con -,\n"
    "lee la entrada estandar; sin SALIDA, o con -, escribe en la salida\n"
    "estandar. Las columnas se buscan por su nombre en el encabezado, sin\n"
    "distinguir mayusculas ni contar la unidad que siga entre parentesis:\n"
    "sxx syy szz sxy syz sxz, s11 s22 s33 s12 s23 s13 u otras formas (SXX, Sx,\n"
    "S-S11, \"S11 (MPa)\"); la fila se identifica por id, Element, Elem,\n"
    "Elemento, Node, Nodo, Punto, t, tiempo o instante.\n"
    "\n"
    "  --deformaciones      la tabla tiene deformaciones: exx eyy ezz exy eyz exz\n"
    "                       (o e11 ... e13, E11, LE11, EXX ...), de tensor\n"
    "  --ingenieril         las deformaciones angulares son ingenieriles (gamma)\n"
    "  --columnas C=N,...   nombra las columnas, por encima de las que se buscan;\n"
    "                       C es id, xx, yy, zz, xy, yz, xz (o a, b, c con\n"
    "                       --roseta): --columnas id=Element,xx=S11,yy=S22\n"
    "  --id NOMBRE          la columna que identifica la fila (--columnas id=...)\n"
    "  --conservar          copia todas las columnas de la entrada a la salida\n"
    "  --medidas            agrega s_media, triaxialidad, angulo_lode (grados) y\n"
    "                       s_max_abs (e_media, angulo_lode, e_max_abs)\n"
    "  --direcciones        agrega las direcciones principales n1x ... n3z\n"
    "  --cifras N           cifras significativas, de 1 a 17 (por omision: 17)\n"
    "  --separador S        coma, punto-y-coma, tabulador o blancos\n"
    "                       (por omision: el del encabezado)\n"
    "  --decimal D          punto o coma (por omision: coma con punto-y-coma)\n"
    "  --hilos N            hilos de calculo (por omision: los del equipo)\n"
    "\n"
    "Una tabla de lecturas de una roseta de deformacion (una fila por instante)\n"
    "da los esfuerzos de cada fila y sus resultados:\n"
    "  --roseta R           rectangular (0, 45 y 90 grados) o delta (0, 60 y 120)\n"
    "  --galgas A,B,C       las columnas de las galgas (por omision: a b c)\n"
    "  --unidad-galgas U    microdeformacion, mm/m o adimensional\n"
    "                       (por omision: microdeformacion)\n"
    "  --lugar L            superficie-libre o deformacion-plana\n"
    "                       (por omision: superficie-libre)\n"
    "  --young E            modulo de elasticidad, en unidades de esfuerzo\n"
    "  --poisson NU         relacion de Poisson, entre -1 y 0.5\n"
    "\n"
    "Con resistencias del material, los factores de seguridad de cada criterio\n"
    "que las tiene (n_von_mises, n_tresca, n_rankine, n_coulomb_mohr,\n"
    "n_mohr_modificado, n_drucker_prager, n_mohr_coulomb) y el que gobierna:\n"
    "  --fluencia SY        resistencia de fluencia\n"
    "  --traccion ST        resistencia a traccion\n"
    "  --compresion SC      resistencia a compresion (positiva)\n"
    "  --cohesion C         cohesion\n"
    "  --friccion PHI       angulo de friccion interna, en grados\n"
    "\n"
    "  -h, --help           esta ayuda\n"
    "  --version            escribe \"";

// The usage ends with the program's name and version, then these bytes.
inline constexpr std::string_view usageEnd = "\"\n";

inline constexpr std::string_view unknownArgument = "argumento no reconocido: ";
inline constexpr std::string_view extraName = "sobra el argumento: ";
inline constexpr std::string_view missingValue = "falta el valor de ";
// "valor no valido para --cifras: 40"
inline constexpr std::string_view badValue = "valor no valido para ";
inline constexpr std::string_view afterOption = ": ";
inline constexpr std::string_view engineeringWithoutStrains = "--ingenieril va con --deformaciones";
// "clave no reconocida en --columnas: zz2"
inline constexpr std::string_view unknownColumnKey =
    "clave no reconocida en --columnas (se admiten id, xx, yy, zz, xy, yz, xz, a, b, c): ";
inline constexpr std::string_view columnPairExpected =
    "--columnas espera pares CLAVE=COLUMNA separados por comas: ";
inline constexpr std::string_view emptyColumnName = "falta el nombre de la columna de ";
inline constexpr std::string_view columnNamedTwice = "se nombran dos columnas para ";
inline constexpr std::string_view rosetteValuesAlone =
    "--galgas, --unidad-galgas, --lugar, --young, --poisson y las columnas a, b, c van con "
    "--roseta";
inline constexpr std::string_view rosetteWithStrains =
    "--roseta da esfuerzos de las lecturas: no va con --deformaciones";
inline constexpr std::string_view rosetteComponentsNamed =
    "con --roseta las columnas son las galgas a, b y c, no componentes";
inline constexpr std::string_view rosetteWithoutModuli =
    "--roseta necesita el modulo de elasticidad (--young) y la relacion de Poisson (--poisson)";
inline constexpr std::string_view strengthsWithStrains =
    "las resistencias dan factores de seguridad de esfuerzos, no de deformaciones";

inline constexpr std::string_view noHeader = "la tabla esta vacia: falta el encabezado";
// "faltan en el encabezado las columnas sxy syz (o s12 s23)"
inline constexpr std::string_view missingColumns = "faltan en el encabezado las columnas";
inline constexpr std::string_view alternativesOpen = " (o";
inline constexpr std::string_view alternativesClose = ")";
// A column the user named.
inline constexpr std::string_view missingNamedColumn = "falta en el encabezado la columna ";
// "ninguna columna identifica las filas (id, Element, Node ...): no pasan a la
// salida las columnas Elemento_X, Zona; ..."
inline constexpr std::string_view columnsLeftOut =
    "ninguna columna identifica las filas (id, Element, Node, t ...): no pasan a la salida "
    "las columnas";
inline constexpr std::string_view columnsLeftOutHint =
    "; --columnas id=NOMBRE identifica las filas, --conservar copia todas las columnas";
// Said instead of the missing components when the header shows why.
inline constexpr std::string_view utf16Table =
    "la tabla esta en UTF-16: guardela como texto UTF-8 (CSV UTF-8) y vuelva a intentarlo";
inline constexpr std::string_view oldMacLineEnds =
    "los renglones de la tabla terminan en CR solo (fin de renglon del Mac antiguo): "
    "guardela con fin de renglon LF o CR LF";
// "el encabezado tiene entre comillas el nombre "id;sxx", que lleva separadores"
inline constexpr std::string_view quotedSeparatorsOpen =
    "el encabezado tiene entre comillas el nombre \"";
inline constexpr std::string_view quotedSeparatorsClose =
    "\", que lleva separadores: quite esas comillas del encabezado";

// "no se pudo abrir la tabla datos.csv: no existe"
inline constexpr std::string_view inputNotOpened = "no se pudo abrir la tabla ";
inline constexpr std::string_view outputNotWritten = "no se pudo escribir la tabla de resultados ";
inline constexpr std::string_view notFound = ": no existe";
inline constexpr std::string_view folderNotFound = ": la carpeta no existe";
inline constexpr std::string_view accessDenied = ": no hay permiso";
inline constexpr std::string_view badName = ": el sistema no admite ese nombre";
inline constexpr std::string_view otherFailure = ": el sistema lo rechazo";
inline constexpr std::string_view notStored = ": el disco no guardo los datos (lleno o retirado)";
inline constexpr std::string_view isFolder = ": es una carpeta";
inline constexpr std::string_view noReader =
    ": nadie lee esa tuberia (o el dispositivo no responde)";
inline constexpr std::string_view diskFull = ": no queda espacio en el disco";
inline constexpr std::string_view readerGone = ": el programa que la leia ya no lee";
inline constexpr std::string_view outputClosed = ": la salida estandar esta cerrada";
inline constexpr std::string_view notReplaced = ": no pudo ocupar el lugar del archivo anterior";
// After the reason, when a file was to be replaced.
inline constexpr std::string_view fileUnchanged = "; el archivo queda como estaba";
// "no se pudo leer toda la tabla datos.csv: error de lectura del sistema"
inline constexpr std::string_view inputNotRead = "no se pudo leer toda la tabla ";
inline constexpr std::string_view readFailed = ": error de lectura del sistema";
// After it, when the results went to standard output as they were read.
inline constexpr std::string_view resultsUpToLastRow =
    " (los resultados llegan hasta la ultima fila leida)";
inline constexpr std::string_view outputIsInput =
    "la salida no puede ser la propia tabla de entrada";
// "se usan 2 hilos: los que el equipo ejecuta a la vez"
inline constexpr std::string_view threadsUsed = "se usan ";
inline constexpr std::string_view threadsReduced = " hilos: los que el equipo ejecuta a la vez";
// An interrupt or a termination signal ends the run at once.
inline constexpr std::string_view interrupted =
    "interrumpido: la salida queda incompleta; un archivo de resultados queda como estaba";
inline constexpr std::string_view standardInputName = "(entrada estandar)";
inline constexpr std::string_view standardOutputName = "(salida estandar)";

// The summary.
inline constexpr std::string_view rowLabel = "fila ";
inline constexpr std::string_view rows = "filas: ";
inline constexpr std::string_view failedRows = "filas con errores: ";
// With strengths: the rows whose smallest factor is below 1.
inline constexpr std::string_view rowsBelowOne = "filas con factor de seguridad menor que 1: ";
// "menor n_von_mises: 1.25 en la fila 17 (id P17)"
inline constexpr std::string_view smallestOpen = "menor ";
inline constexpr std::string_view smallestRow = " en la fila ";
inline constexpr std::string_view smallestIdOpen = " (id ";
inline constexpr std::string_view smallestIdClose = ")";

// The progress line: "1200000 filas, 950000 filas/s, 45 %".
inline constexpr std::string_view progressRows = " filas, ";
inline constexpr std::string_view progressRate = " filas/s";
inline constexpr std::string_view progressPercent = " %";

}  // namespace tensor3d::lote::texts
