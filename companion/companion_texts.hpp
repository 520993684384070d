// Every wording of the student's companion (worked solution, decomposition,
// other axes), as UTF-8: the notes chosen by its results and the statements
// of its conventions. Letters outside ASCII are universal character names:
// \u00E1 = á, \u00E9 = é, \u00ED = í, \u00F3 = ó, \u00FA = ú, \u00F1 = ñ,
// \u03B8 = theta, \u03C3 = sigma, \u03C4 = tau, \u03B3 = gamma, \u2032 = prime,
// \u2033 = double prime, \u2013 = en dash, \u2212 = minus, \u2264 = less or equal, \u00B0 = degree.
#pragma once

#include <string_view>

#include "companion/axes_check.hpp"
#include "companion/principal_directions.hpp"
#include "companion/trigonometric_roots.hpp"

namespace tensor3d::companion::texts {

// What the roots of the characteristic equation are like.
std::string_view rootCaseNote(RootCase rootCase);
// Said when rounding put cos 3 theta beyond +-1.
inline constexpr std::string_view clampedNote =
    "Por el redondeo, cos 3\u03B8 sali\u00F3 fuera de [\u22121, 1]; se toma su valor l\u00EDmite.";

// How a principal direction was found.
std::string_view directionMethodNote(DirectionMethod method);

// The conventions, stated once.
inline constexpr std::string_view signConvention =
    "Signos: los esfuerzos de tracci\u00F3n son positivos y los de compresi\u00F3n, negativos.";
inline constexpr std::string_view shearMagnitude =
    "\u03C4n es el m\u00F3dulo del esfuerzo cortante sobre el plano: no tiene signo "
    "(en deformaciones, \u03B3n/2).";
inline constexpr std::string_view tensorRows =
    "La fila i del tensor es el vector de esfuerzo sobre la cara de normal i: la fila x es "
    "(\u03C3x, \u03C4xy, \u03C4zx), y el tensor es sim\u00E9trico (\u03C4yx = \u03C4xy).";
inline constexpr std::string_view strainNames =
    "En el tensor de deformaciones, fuera de la diagonal est\u00E1n las mitades de las "
    "deformaciones angulares: \u03B3xy/2, \u03B3yz/2, \u03B3zx/2.";
inline constexpr std::string_view directionSense =
    "Sentido de cada direcci\u00F3n: el de la del informe (su producto escalar no es negativo).";
inline constexpr std::string_view lodeConvention =
    "\u00C1ngulo de Lode \u03B8 entre 0\u00B0 y 60\u00B0, con cos 3\u03B8 = "
    "(3\u221A3/2)\u00B7J3/J2^(3/2): "
    "0\u00B0 cuando \u03C32 = \u03C33 (tracci\u00F3n axil m\u00E1s una parte media), 30\u00B0 en "
    "cortante puro, 60\u00B0 cuando \u03C31 = \u03C32.";
inline constexpr std::string_view triaxialityMeaning =
    "Triaxialidad: esfuerzo medio entre esfuerzo de von Mises, \u03C3m/\u03C3vM.";
inline constexpr std::string_view noTriaxialityForStrains =
    "La triaxialidad es una medida de esfuerzos; no se da para deformaciones.";
inline constexpr std::string_view noTriaxiality =
    "\u03C3vM = 0 (estado hidrost\u00E1tico): la triaxialidad no est\u00E1 definida.";
inline constexpr std::string_view noLodeAngle =
    "J2 = 0 (estado hidrost\u00E1tico): el \u00E1ngulo de Lode no est\u00E1 definido.";
inline constexpr std::string_view rotationMeaning =
    "La fila i de R son los cosenos directores del nuevo eje i en los ejes x, y, z; "
    "T\u2032 = R\u00B7T\u00B7R\u1D40. Giros positivos seg\u00FAn la regla de la mano derecha.";
inline constexpr std::string_view normalisationMethod =
    "Normalizaci\u00F3n (Gram\u2013Schmidt): el primer eje conserva su direcci\u00F3n, el segundo "
    "se hace perpendicular al primero en el plano de ambos y el tercero es el producto "
    "vectorial de los dos primeros.";

// What the check of typed axes found.
std::string_view axesStatusNote(AxesStatus status);

}  // namespace tensor3d::companion::texts
