// The report's wording, as Windows-1252 bytes. Letters outside ASCII are
// byte escapes, so nothing depends on the source encoding: \xC1 = Á,
// \xCD = Í, \xD3 = Ó, \xF3 = ó. Where an escape is followed by a letter
// that is also a hex digit, the literal is split to end the escape.
#pragma once

#include <string_view>

#include "textio/checked_text.hpp"

namespace tensor3d::texts {

// Report header, tensor echo and direction echo.
inline constexpr std::string_view versionHeading = checkedText(
    "VERSI\xD3N DEL D\xCD"
    "A:",
    16);
inline constexpr std::string_view versionDate = checkedText("03/06/2025   ", 13);
inline constexpr std::string_view stressLabel = checkedText("ESFUERZOS    ", 13);
inline constexpr std::string_view strainLabel = checkedText("DEFORMACIONES", 13);
inline constexpr std::string_view solvingForTensor =
    checkedText("RESOLVIENDO PARA EL TENSOR  ", 28);
inline constexpr std::string_view unitsHeading = checkedText("unidades:", 9);
inline constexpr std::string_view openParen = checkedText("(", 1);
inline constexpr std::string_view closeParen = checkedText(")", 1);
inline constexpr std::string_view respectGeneral = checkedText("RESPECTO A TENSOR GENERAL", 25);
inline constexpr std::string_view respectPrincipal = checkedText("RESPECTO A TENSOR PRINCIPAL", 27);
inline constexpr std::string_view solveNormalHeading =
    checkedText("SE RESUELVE PARA EL VECTOR NORMAL AL PLANO, n:", 46);
inline constexpr std::string_view solveDirectionHeading =
    checkedText("SE RESUELVE PARA EL VECTOR EN DIRECCI\xD3N e:", 42);
inline constexpr std::string_view letterI = checkedText("i", 1);
inline constexpr std::string_view letterJ = checkedText("j", 1);
inline constexpr std::string_view letterK = checkedText("k", 1);

// Principal analysis.
inline constexpr std::string_view principalHeading =
    checkedText("C\xC1LCULO DEL TENSOR PRINCIPAL", 28);
inline constexpr std::string_view polynomialHeading = checkedText("POLINOMIO CARACTERISTICO", 24);
inline constexpr std::string_view polynomialCubic = checkedText("-S^3+", 5);
inline constexpr std::string_view polynomialSquare = checkedText(" S^2 +", 6);
inline constexpr std::string_view polynomialLinear = checkedText(" S +", 4);
inline constexpr std::string_view orderedPrincipals = checkedText(" PRINCIPALES ORDENADOS", 22);
inline constexpr std::string_view strainValuesHeader =
    checkedText("    E1           E2          E3     ", 36);
inline constexpr std::string_view stressValuesHeader =
    checkedText("    S1           S2          S3     ", 36);
inline constexpr std::string_view cosinesHeading = checkedText("COSENOS DIRECTORES", 18);
inline constexpr std::string_view cosinesColumns =
    checkedText("    1         2         3     ", 30);
inline constexpr std::string_view inDirectionFirst = checkedText(" EN LA DIRECCION ", 17);
inline constexpr std::string_view inDirection = checkedText(" EN LA DIRECCION", 16);
inline constexpr std::string_view extremeStress = checkedText("ESFUERZO", 8);
inline constexpr std::string_view extremeStressMax = checkedText(" CORTARTE MAX", 13);
inline constexpr std::string_view extremeStrain = checkedText("DEFORMACI\xD3N", 11);
inline constexpr std::string_view extremeStrainMax = checkedText(" ANGULAR MAX", 12);
inline constexpr std::string_view separator = checkedText("_________________________", 25);

// Directional analysis.
inline constexpr std::string_view caseHeading = checkedText("Caso ", 5);
inline constexpr std::string_view strainVectorCaption =
    checkedText("Vector Deformaci\xF3n EN LA DIRECCION DE e", 39);
inline constexpr std::string_view stressVectorCaption = checkedText("Vector Esfuerzo ", 16);
inline constexpr std::string_view normalToPlaneN =
    checkedText(" EN LA DIRECCION NORMAL AL PLANO n", 34);
inline constexpr std::string_view strainsActingIn =
    checkedText("LAS DEFORMACIONES LINEAL Y ANGULAR ACTUANDO EN LA DIRECCI\xD3N e:", 62);
inline constexpr std::string_view strainMagnitude =
    checkedText("Magnitud de la Deformaci\xF3n=", 27);
inline constexpr std::string_view linearStrain = checkedText("DEF LINEAL=", 11);
inline constexpr std::string_view thetaStrain = checkedText("ETHETA=", 7);
inline constexpr std::string_view angularStrainFirst = checkedText(";  DefAng", 9);
inline constexpr std::string_view stressesActingOnPlane =
    checkedText("LOS ESFUERZOS NORMAL Y CORTANTE ACTUANDO EN EL PLANO CUYA NORMAL ES n :", 71);
inline constexpr std::string_view stressMagnitude =
    checkedText("MAGNITUD DEL VECTOR ESFUERZO s=", 31);
inline constexpr std::string_view normalStress = checkedText("SIGMA n=", 8);
inline constexpr std::string_view shearStress = checkedText("TAO n=", 6);
inline constexpr std::string_view sameVectorPrincipal =
    checkedText("RESOLVIENDO PARA EL MISMO VECTOR, PERO REFERIDO AL TENSOR PRINCIPAL", 67);
inline constexpr std::string_view vectorInPrincipalAxes =
    checkedText("VECTOR REFERENCIADO AL SISTEMA DE EJES PRINCIPALES", 50);
inline constexpr std::string_view vectorInDirection = checkedText("VECTOR EN LA DIRECCI\xD3N", 22);
inline constexpr std::string_view vectorNormalToPlane = checkedText("VECTOR NORMAL AL PLANO", 22);
inline constexpr std::string_view vectorOf = checkedText("VECTOR DE ", 10);
inline constexpr std::string_view inDirectionOfE = checkedText(" EN LA DIRECCION DE e", 21);
inline constexpr std::string_view normalToPlane =
    checkedText(" EN LA DIRECCION NORMAL AL PLANO", 32);
inline constexpr std::string_view strainsActing =
    checkedText("LAS DEFORMACIONES LINEAL Y ANGULAR ACTUANDO LA DIRECCI\xD3N e:", 59);
inline constexpr std::string_view normalStrain = checkedText("DEF NORMAL=", 11);
inline constexpr std::string_view angularStrain = checkedText(";  DefAng=", 10);
inline constexpr std::string_view stressesActingOnPlaneN =
    checkedText("LOS ESFUERZOS NORMAL Y CORTANTE ACTUANDO EN EL PLANO n:", 55);
inline constexpr std::string_view fromPrincipalTensor =
    checkedText("A PARTIR DEL TENSOR PRINCIPAL", 29);

// Elastic conversion.
inline constexpr std::string_view elasticityTheory = checkedText("CON TEORIA DE ELASTICIDAD", 25);
inline constexpr std::string_view elasticProperties = checkedText("PROPIEDADES ELASTICAS:", 22);
inline constexpr std::string_view elasticModulus = checkedText("MODULO DE ELASTICIDAD:", 22);
inline constexpr std::string_view shearModulus = checkedText("MODULO DE RIGIDEZ AL CORTANTE:", 30);
inline constexpr std::string_view poissonRatio = checkedText("RELACION DE POISSON:", 20);
inline constexpr std::string_view lameLambda = checkedText("LAMDA=", 6);
inline constexpr std::string_view stressesFromStrainsHeading =
    checkedText("ESFUERZOS A PARTIR DE DEFORMACIONES", 35);
inline constexpr std::string_view linearInvariant = checkedText("INVARIANTE LINEAL I1=", 21);
inline constexpr std::string_view convertedTensor = checkedText("TENSOR ", 7);
inline constexpr std::string_view strainsFromStressesHeading =
    checkedText("DEFORMACIONES A PARTIR DE ESFUERZOS", 35);

// The stop at a singular system of direction cosines.
inline constexpr std::string_view singularMatrix = checkedText(" LA MATRIZ ES SINGULAR", 22);

}  // namespace tensor3d::texts
