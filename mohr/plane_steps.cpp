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
  const std::string txy = put(view.axes.shear), centre = put(view.centre);
  const std::string difference = joined({s.normalX, " \u2212 ", s.normalY});
  const std::string half = joined({"(", difference, ")/2"});
  const std::string halfValue = put(view.axes.normalX / 2 - view.axes.normalY / 2);
  std::vector<std::string> steps;
  steps.push_back(joined({"Centro: C = (", s.normalX, " + ", s.normalY, ")/2 = (", sx, " + ", sy,
                          ")/2 = ", value(view.centre)}));
  steps.push_back(
      joined({"Radio: R = \u221A((", half, ")\u00B2 + ", s.shear, "\u00B2) = \u221A(((", sx,
              " \u2212 ", sy, ")/2)\u00B2 + ", txy, "\u00B2) = ", value(view.radius)}));
  steps.push_back(joined({s.larger, " = C + R = ", value(view.larger), "; ", s.smaller,
                          " = C \u2212 R = ", value(view.smaller)}));
  if (!view.angles) {
    steps.emplace_back(texts::noAngles);
  } else {
    const PlaneAngles& a = *view.angles;
    const std::string tangent = a.tangentOfTwice
                                    ? joined({" = ", value(*a.tangentOfTwice)})
                                    : joined({": ", difference, " = 0, 2\u03B8p = \u00B190\u00B0"});
    steps.push_back(joined({"tan 2\u03B8p = 2",
                            s.shear,
                            "/(",
                            difference,
                            ") = 2\u00B7",
                            txy,
                            "/(",
                            sx,
                            " \u2212 ",
                            sy,
                            ")",
                            tangent,
                            "; el cuadrante de 2\u03B8p lo dan los signos de ",
                            difference,
                            " y de ",
                            s.shear,
                            ": 2\u03B8p = ",
                            angleText(2 * a.principal),
                            "\u00B0, \u03B8p = ",
                            angleText(a.principal),
                            "\u00B0 (antihorario, de x a la direcci\u00F3n de ",
                            s.larger,
                            ")"}));
    steps.push_back(joined({"\u03B8s = \u03B8p \u2212 45\u00B0 = ", angleText(a.shear),
                            "\u00B0: en la cara x\u2032 el cortante m\u00E1ximo ", s.turnedShear,
                            " = +R = ", value(view.radius), ", con ", s.turnedX, " = ", s.turnedY,
                            " = C = ", value(view.centre)}));
  }
  const std::string twice = angleText(2 * thetaDegrees);
  const std::string cosine = joined({"\u00B7cos ", twice, "\u00B0"});
  const std::string sine = joined({"\u00B7sen ", twice, "\u00B0"});
  steps.push_back(
      joined({"Elemento girado \u03B8 = ", angleText(thetaDegrees), "\u00B0: ", s.turnedX,
              " = C + ", half, " cos 2\u03B8 + ", s.shear, " sen 2\u03B8 = ", centre, " + ",
              halfValue, cosine, " + ", txy, sine, " = ", value(turned.normalX)}));
  steps.push_back(joined({s.turnedY, " = C \u2212 ", half, " cos 2\u03B8 \u2212 ", s.shear,
                          " sen 2\u03B8 = ", centre, " \u2212 ", halfValue, cosine, " \u2212 ", txy,
                          sine, " = ", value(turned.normalY)}));
  steps.push_back(
      joined({s.turnedShear, " = \u2212", half, " sen 2\u03B8 + ", s.shear, " cos 2\u03B8 = \u2212",
              halfValue, sine, " + ", txy, cosine, " = ", value(turned.shear)}));
  return steps;
}

}  // namespace tensor3d::mohr
