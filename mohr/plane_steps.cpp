#include "mohr/plane_steps.hpp"

#include "mohr/plane_numbers.hpp"
#include "mohr/plane_view_texts.hpp"

namespace tensor3d::mohr {

std::vector<std::string> planeSteps(const PlaneView& view, double thetaDegrees,
                                    const PlaneFaces& turned) {
  const texts::PlaneSymbols& s =
      view.quantity == TensorQuantity::Stress ? texts::stressSymbols : texts::strainSymbols;
  const auto value = [&](double v) { return planeValueText(view, v); };
  const auto put = [&](double v) { return substitutedText(view, v); };
  const std::string sx = put(view.axes.normalX), sy = put(view.axes.normalY);
  const std::string txy = put(view.axes.shear);
  const std::string difference = std::string(s.normalX) + " \u2212 " + std::string(s.normalY);
  const std::string half = "(" + difference + ")/2";
  const std::string halfValue = put(view.axes.normalX / 2 - view.axes.normalY / 2);
  std::vector<std::string> steps;
  steps.push_back("Centro: C = (" + std::string(s.normalX) + " + " + std::string(s.normalY) +
                  ")/2 = (" + sx + " + " + sy + ")/2 = " + value(view.centre));
  steps.push_back("Radio: R = \u221A(((" + difference + ")/2)\u00B2 + " + std::string(s.shear) +
                  "\u00B2) = \u221A(((" + sx + " \u2212 " + sy + ")/2)\u00B2 + " + txy +
                  "\u00B2) = " + value(view.radius));
  steps.push_back(std::string(s.larger) + " = C + R = " + value(view.larger) + "; " +
                  std::string(s.smaller) + " = C \u2212 R = " + value(view.smaller));
  if (!view.angles) {
    steps.emplace_back(texts::noAngles);
  } else {
    const PlaneAngles& a = *view.angles;
    std::string tangent = "tan 2\u03B8p = 2" + std::string(s.shear) + "/(" + difference +
                          ") = 2\u00B7" + txy + "/(" + sx + " \u2212 " + sy + ")";
    tangent += a.tangentOfTwice ? " = " + value(*a.tangentOfTwice)
                                : ": " + difference + " = 0, 2\u03B8p = \u00B190\u00B0";
    tangent += "; el cuadrante de 2\u03B8p lo dan los signos de " + difference + " y de " +
               std::string(s.shear) + ": 2\u03B8p = " + angleText(2 * a.principal) +
               "\u00B0, \u03B8p = " + angleText(a.principal) +
               "\u00B0 (antihorario, de x a la direcci\u00F3n de " + std::string(s.larger) + ")";
    steps.push_back(tangent);
    steps.push_back("\u03B8s = \u03B8p \u2212 45\u00B0 = " + angleText(a.shear) +
                    "\u00B0: en la cara x\u2032 el cortante m\u00E1ximo " +
                    std::string(s.turnedShear) + " = +R = " + value(view.radius) + ", con " +
                    std::string(s.turnedX) + " = " + std::string(s.turnedY) +
                    " = C = " + value(view.centre));
  }
  const std::string twice = angleText(2 * thetaDegrees) + "\u00B0";
  steps.push_back("Elemento girado \u03B8 = " + angleText(thetaDegrees) +
                  "\u00B0: " + std::string(s.turnedX) + " = C + " + half + " cos 2\u03B8 + " +
                  std::string(s.shear) + " sen 2\u03B8 = " + put(view.centre) + " + " + halfValue +
                  "\u00B7cos " + twice + " + " + txy + "\u00B7sen " + twice + " = " +
                  value(turned.normalX));
  steps.push_back(std::string(s.turnedY) + " = C \u2212 " + half + " cos 2\u03B8 \u2212 " +
                  std::string(s.shear) + " sen 2\u03B8 = " + put(view.centre) + " \u2212 " +
                  halfValue + "\u00B7cos " + twice + " \u2212 " + txy + "\u00B7sen " + twice +
                  " = " + value(turned.normalY));
  steps.push_back(std::string(s.turnedShear) + " = \u2212" + half + " sen 2\u03B8 + " +
                  std::string(s.shear) + " cos 2\u03B8 = \u2212" + halfValue + "\u00B7sen " +
                  twice + " + " + txy + "\u00B7cos " + twice + " = " + value(turned.shear));
  return steps;
}

}  // namespace tensor3d::mohr
