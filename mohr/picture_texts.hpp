// Every wording of the Mohr-circle picture, as UTF-8. Letters outside ASCII
// are universal character names, so nothing depends on the source encoding:
// \u00E9 = é, \u00ED = í, \u00F3 = ó, \u00FA = ú, \u03B3 = gamma,
// \u03B5 = epsilon, \u03C3 = sigma, \u03C4 = tau, \u2014 = em dash,
// \u00B2 and \u00B3 = superscript two and three.
#pragma once

#include <array>
#include <string_view>

namespace tensor3d::mohr::texts {

// A quantity's symbol: a base drawn at full size and a subscript (may be empty).
struct Symbol {
  std::string_view base;
  std::string_view subscript;
};

inline constexpr std::string_view documentTitle = "C\u00EDrculos de Mohr";
inline constexpr std::string_view stressTitle = "C\u00EDrculos de Mohr \u2014 tensor de esfuerzos";
inline constexpr std::string_view strainTitle =
    "C\u00EDrculos de Mohr \u2014 tensor de deformaciones";
inline constexpr std::string_view firstPassSubtitle = "Tensor de los datos";
inline constexpr std::string_view secondPassSubtitle =
    "Segunda pasada: tensor convertido por la ley de Hooke";

// Axes.
inline constexpr Symbol stressNormal{"\u03C3", "n"};
inline constexpr Symbol stressShear{"\u03C4", "n"};
inline constexpr Symbol strainNormal{"\u03B5", "n"};
inline constexpr Symbol strainShear{"\u03B3/2", ""};

// Labels of the principal values and of the extreme shear, which carry the
// report's digits, under the names the report gives them.
inline constexpr std::string_view stressPrincipalName = "S";
inline constexpr std::string_view strainPrincipalName = "E";
inline constexpr Symbol stressExtreme{"\u03C4", "max"};
inline constexpr Symbol strainExtreme{"\u03B3/2", "max"};
inline constexpr std::string_view equals = " = ";

// The panel's notes on the cases without a point, one per cause.
inline constexpr std::string_view zeroLengthNote = "Sin punto (direcci\u00F3n de longitud cero): ";
inline constexpr std::string_view outOfRangeNote =
    "Sin punto (valores fuera del rango de la precisi\u00F3n simple): ";
inline constexpr std::string_view otherFrameNote = "Sin punto (marco distinto de G y P): ";
inline constexpr std::string_view oneCase = "caso ";
inline constexpr std::string_view severalCases = "casos ";
inline constexpr std::string_view listSeparator = ", ";
inline constexpr std::string_view notesHeading = "Avisos";

// Messages about the problem, for the console and the picture's notes. A
// message about the data file starts with its line.
inline constexpr std::string_view line = "rengl\u00F3n ";
inline constexpr std::string_view lines = "renglones ";
inline constexpr std::string_view and_ = " y ";
inline constexpr std::string_view afterLine = ": ";
// Quotes the person's own number: "(2.1E6, no 2,1E6)".
inline constexpr std::string_view decimalComma =
    "coma entre dos cifras: se leen dos valores; el decimal se escribe con punto (";
inline constexpr std::string_view decimalCommaInstead = ", no ";
inline constexpr std::string_view decimalCommaEnd = ")";
inline constexpr std::string_view notSymmetric = "tensor no sim\u00E9trico, ";
inline constexpr std::string_view notSymmetricAdvice =
    ": el an\u00E1lisis principal toma el tri\u00E1ngulo superior y el de las direcciones los "
    "nueve valores; revise el tensor";
inline constexpr std::string_view frameDirection = "la direcci\u00F3n ";
inline constexpr std::string_view frameAdvice =
    " no lleva marco G ni P y queda sin analizar; escriba G (ejes generales) o P (ejes "
    "principales), en may\u00FAscula";
inline constexpr std::string_view modulusNotPositive = "m\u00F3dulo de elasticidad E = ";
inline constexpr std::string_view modulusAdvice = " no positivo; revise E y nu";
inline constexpr std::string_view poissonOutOfRange = "coeficiente de Poisson nu = ";
inline constexpr std::string_view poissonAdvice =
    " fuera de (-1, 0.5); revise E y nu (el decimal se escribe con punto)";

inline constexpr std::string_view passCaption = "pasada ";
inline constexpr std::string_view caseCaption = ": caso ";
inline constexpr std::string_view zeroLengthCase =
    " sin punto: direcci\u00F3n de longitud cero; escriba sus tres componentes, no todas "
    "nulas";
inline constexpr std::string_view outOfRangeCase =
    " sin punto: sus valores exceden la precisi\u00F3n simple (unos 3.4E38); exprese el tensor "
    "en unidades mayores";
inline constexpr std::string_view tensorNotFinite =
    ": tensor con valores no finitos (NaN o infinito)";
inline constexpr std::string_view convertedNotFinite =
    ": el tensor convertido por la ley de Hooke no es finito; revise E y nu";
inline constexpr std::string_view resultsOutOfRange =
    ": los valores principales exceden la precisi\u00F3n simple (unos 3.4E38); exprese el tensor "
    "en unidades mayores";
inline constexpr std::string_view noPicture = "; no se escribe el diagrama";
inline constexpr std::string_view onlyOtherPass = "; el diagrama muestra solo la pasada ";

// The table of derived values; a quantity that is not an invariant is
// explained under the table.
inline constexpr std::string_view derivedHeading = "Valores derivados";
inline constexpr Symbol firstInvariant{"I", "1"};
inline constexpr Symbol secondInvariant{"I", "2"};
inline constexpr Symbol thirdInvariant{"I", "3"};
inline constexpr Symbol vonMises{"\u03C3", "vM"};
inline constexpr Symbol octahedralNormalStress{"\u03C3", "oct"};
inline constexpr Symbol octahedralShearStress{"\u03C4", "oct"};
inline constexpr Symbol volumetricStrain{"\u03B5", "v"};
inline constexpr Symbol octahedralShearStrain{"\u03B3", "oct"};
inline constexpr std::string_view vonMisesMeaning = "equivalente de von Mises";
inline constexpr std::string_view octahedralNormalStressMeaning = "normal octa\u00E9drico";
inline constexpr std::string_view octahedralShearStressMeaning = "cortante octa\u00E9drico";
inline constexpr std::string_view volumetricStrainMeaning = "deformaci\u00F3n volum\u00E9trica";
inline constexpr std::string_view octahedralShearStrainMeaning =
    "angular octa\u00E9drica (ingenieril)";
inline constexpr std::string_view meaningSeparator = ": ";
inline constexpr std::string_view squared = "\u00B2";
inline constexpr std::string_view cubed = "\u00B3";

// The names of the points of the planes normal to new axes (\u2032 = prime).
inline constexpr std::array<std::string_view, 3> newAxisNames = {"x\u2032", "y\u2032", "z\u2032"};

// The legend.
inline constexpr std::string_view legendRegion = "Estados posibles";
inline constexpr std::string_view stressLegendPoint = "Plano de cada caso (n\u00FAmero)";
inline constexpr std::string_view strainLegendPoint = "Direcci\u00F3n de cada caso (n\u00FAmero)";
inline constexpr std::string_view stressLegendAxis = "Plano normal a cada eje nuevo";
inline constexpr std::string_view strainLegendAxis = "Direcci\u00F3n de cada eje nuevo";
inline constexpr std::string_view legendPrincipal = "Valor principal";

}  // namespace tensor3d::mohr::texts
