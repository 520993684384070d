// Every wording of the plane view (the picture of `tensor3d-mohr --plano`
// and the page's "Vista plana"), as UTF-8 with universal character names:
// \u03C3 = sigma, \u03C4 = tau, \u03B5 = epsilon, \u03B3 = gamma,
// \u03B8 = theta, \u2032 = prime, \u2212 = minus, \u00B2 = superscript two,
// \u00B0 = degree, \u221A = square root, \u00B7 = middle dot, \u2014 = em dash.
#pragma once

#include <string_view>

namespace tensor3d::mohr::texts {

// The symbols of one quantity: stresses, or strains with the tensor shear.
struct PlaneSymbols {
  std::string_view normalX, normalY, shear;        // at 0
  std::string_view turnedX, turnedY, turnedShear;  // on the turned element
  std::string_view larger, smaller, normalAxis, shearAxis;
};

inline constexpr PlaneSymbols stressSymbols{
    "\u03C3x", "\u03C3y", "\u03C4xy", "\u03C3x\u2032", "\u03C3y\u2032", "\u03C4x\u2032y\u2032",
    "\u03C31", "\u03C32", "\u03C3",   "\u03C4"};
inline constexpr PlaneSymbols strainSymbols{
    "\u03B5x", "\u03B5y", "\u03B3xy/2", "\u03B5x\u2032", "\u03B5y\u2032", "\u03B3x\u2032y\u2032/2",
    "\u03B51", "\u03B52", "\u03B5",     "\u03B3/2"};

inline constexpr std::string_view stressPlaneTitle = "Vista plana \u2014 esfuerzo plano";
inline constexpr std::string_view strainPlaneTitle = "Vista plana \u2014 deformaci\u00F3n plana";

// The sign convention of the circle, said in the picture and on the page.
inline constexpr std::string_view stressConvention =
    "Convenci\u00F3n: \u03C4 positiva hacia abajo; X = (\u03C3x, \u03C4xy) y Y = (\u03C3y, "
    "\u2212\u03C4xy).";
inline constexpr std::string_view strainConvention =
    "Convenci\u00F3n: \u03B3/2 positiva hacia abajo; X = (\u03B5x, \u03B3xy/2) y Y = (\u03B5y, "
    "\u2212\u03B3xy/2).";
inline constexpr std::string_view rotationSense =
    "Un giro \u03B8 antihorario del elemento es un giro 2\u03B8 en el mismo sentido en el "
    "c\u00EDrculo.";

inline constexpr std::string_view faceX = "X";
inline constexpr std::string_view faceY = "Y";
inline constexpr std::string_view turnedFace = "X\u2032";
inline constexpr std::string_view centreName = "C";
inline constexpr std::string_view twiceThetaP = "2\u03B8p = ";
inline constexpr std::string_view thetaZero = "\u03B8 = 0\u00B0";
inline constexpr std::string_view thetaP = "\u03B8p = ";
inline constexpr std::string_view thetaS = "\u03B8s = ";
inline constexpr std::string_view theta = "\u03B8 = ";
inline constexpr std::string_view degree = "\u00B0";
inline constexpr std::string_view radiusName = "R = ";
inline constexpr std::string_view turnedAxis = "x\u2032";

// Radius zero: the value the page shows for theta_p and theta_s, and the
// note of the picture and of the steps.
inline constexpr std::string_view undefinedAngle = "indefinido";
inline constexpr std::string_view noAngles =
    "R = 0: el c\u00EDrculo es un punto; toda direcci\u00F3n del plano es principal y "
    "\u03B8p y \u03B8s no est\u00E1n definidos.";

}  // namespace tensor3d::mohr::texts
