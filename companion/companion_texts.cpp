#include "companion/companion_texts.hpp"

namespace tensor3d::companion::texts {

std::string_view rootCaseNote(RootCase rootCase) {
  switch (rootCase) {
    case RootCase::Distinct: return "Las tres ra\u00EDces son distintas.";
    case RootCase::NearlyEqualLarger:
      return "\u03C31 y \u03C32 son casi iguales: cerca de cos 3\u03B8 = \u22121 el m\u00E9todo "
             "trigonom\u00E9trico pierde cifras, y las direcciones de ese par cambian mucho con un "
             "cambio peque\u00F1o de los datos.";
    case RootCase::NearlyEqualSmaller:
      return "\u03C32 y \u03C33 son casi iguales: cerca de cos 3\u03B8 = 1 el m\u00E9todo "
             "trigonom\u00E9trico pierde cifras, y las direcciones de ese par cambian mucho con un "
             "cambio peque\u00F1o de los datos.";
    case RootCase::EqualLarger:
      return "\u03C31 = \u03C32: ra\u00EDz doble (cos 3\u03B8 = \u22121, \u03B8 = 60\u00B0). "
             "Toda direcci\u00F3n perpendicular a n3 es principal.";
    case RootCase::EqualSmaller:
      return "\u03C32 = \u03C33: ra\u00EDz doble (cos 3\u03B8 = 1, \u03B8 = 0\u00B0). "
             "Toda direcci\u00F3n perpendicular a n1 es principal.";
    case RootCase::AllEqual:
      return "\u03C31 = \u03C32 = \u03C33 = I1/3: estado hidrost\u00E1tico (J2 = 0). cos 3\u03B8 "
             "ser\u00EDa 0/0 y no se calcula. Toda direcci\u00F3n es principal.";
    case RootCase::NotFinite: break;
  }
  return "El tensor tiene un valor que no es un n\u00FAmero finito: no hay soluci\u00F3n.";
}

std::string_view directionMethodNote(DirectionMethod method) {
  switch (method) {
    case DirectionMethod::CrossProduct:
      return "Producto vectorial de dos filas independientes de (T \u2212 \u03C3\u1D62I), "
             "normalizado.";
    case DirectionMethod::PerpendicularToSimpleRoot:
      return "Ra\u00EDz doble: (T \u2212 \u03C3\u1D62I) tiene sus filas paralelas a la "
             "direcci\u00F3n de la ra\u00EDz simple. Se toma la direcci\u00F3n del informe, hecha "
             "exactamente perpendicular a ella.";
    case DirectionMethod::AnyDirection:
      return "Tres ra\u00EDces iguales: (T \u2212 \u03C3I) = 0 y toda direcci\u00F3n es "
             "principal. Se toman las del informe, hechas exactamente perpendiculares.";
    case DirectionMethod::NotFound: break;
  }
  return "Sin direcci\u00F3n: el tensor tiene un valor que no es un n\u00FAmero finito.";
}

std::string_view axesStatusNote(AxesStatus status) {
  switch (status) {
    case AxesStatus::Orthonormal:
      return "Los ejes son ortonormales y forman un triedro a derechas.";
    case AxesStatus::NotOrthonormal:
      return "Las tres filas no son ortonormales: cada fila debe tener longitud 1 y ser "
             "perpendicular a las otras dos. Puede normalizarlas.";
    case AxesStatus::LeftHanded:
      return "Los ejes forman un triedro a izquierdas (det R = \u22121): el tercer eje debe ser "
             "el producto vectorial de los dos primeros. Puede normalizarlos.";
    case AxesStatus::Degenerate: break;
  }
  return "Las dos primeras filas son nulas o paralelas, o hay un valor que no es un "
         "n\u00FAmero: no definen ejes y no se pueden normalizar.";
}

}  // namespace tensor3d::companion::texts
