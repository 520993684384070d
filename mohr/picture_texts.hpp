// Every wording of the Mohr-circle picture, as UTF-8. Letters outside ASCII
// are universal character names, so nothing depends on the source encoding:
// \u00E9 = é, \u00ED = í, \u00F3 = ó, \u00FA = ú, \u03B3 = gamma,
// \u03B5 = epsilon, \u03C3 = sigma, \u03C4 = tau, \u2014 = em dash,
// \u00B2 and \u00B3 = superscript two and three.
#pragma once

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

inline constexpr std::string_view withoutPoint = "Sin punto (direcci\u00F3n de longitud cero): ";
inline constexpr std::string_view oneCase = "caso ";
inline constexpr std::string_view severalCases = "casos ";
inline constexpr std::string_view listSeparator = ", ";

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

// The legend.
inline constexpr std::string_view legendRegion = "Estados posibles";
inline constexpr std::string_view stressLegendPoint = "Plano de cada caso (n\u00FAmero)";
inline constexpr std::string_view strainLegendPoint = "Direcci\u00F3n de cada caso (n\u00FAmero)";
inline constexpr std::string_view legendPrincipal = "Valor principal";

}  // namespace tensor3d::mohr::texts
