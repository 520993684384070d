// The plane view as the engine's JavaScript value: for a tensor whose z row
// and column are zero, its angles, the faces of the element turned by the
// angle typed, the worked steps and the picture, every number written as
// the picture of tensor3d-mohr --plano writes it. Only names are chosen
// here; the values are analysis/'s and the texts mohr/'s.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <vector>

#include "analysis/plane_view.hpp"
#include "mohr/plane_numbers.hpp"
#include "mohr/plane_picture.hpp"
#include "mohr/plane_steps.hpp"
#include "mohr/plane_view_texts.hpp"

namespace {

using emscripten::val;
using namespace tensor3d;

val text(std::string_view bytes) { return val(std::string(bytes)); }

// `tensor`: nine components by rows; `quantity`: "stress" or "strain";
// `theta`: the turn of the third element, degrees counterclockwise. Null
// when the tensor is not plane.
val planeViewValue(const val& tensor, const std::string& quantity, double theta) {
  const std::vector<double> c = emscripten::vecFromJSArray<double>(tensor);
  if (c.size() != 9) return val::null();
  const numerics::Matrix3 m{numerics::Vector3{c[0], c[1], c[2]},
                            numerics::Vector3{c[3], c[4], c[5]},
                            numerics::Vector3{c[6], c[7], c[8]}};
  const bool stress = quantity == "stress";
  const std::optional<PlaneView> view =
      planeViewOf(m, stress ? TensorQuantity::Stress : TensorQuantity::Strain);
  if (!view) return val::null();
  const mohr::texts::PlaneSymbols& s =
      stress ? mohr::texts::stressSymbols : mohr::texts::strainSymbols;
  const PlaneFaces turned = facesTurnedBy(*view, theta);
  val shown = val::object();
  shown.set("title", text(stress ? mohr::texts::stressPlaneTitle : mohr::texts::strainPlaneTitle));
  shown.set(
      "convention",
      val(mohr::joined({stress ? mohr::texts::stressConvention : mohr::texts::strainConvention, " ",
                        mohr::texts::rotationSense})));
  const std::string undefined(mohr::texts::undefinedAngle);
  shown.set("thetaP", val(view->angles ? mohr::angleText(view->angles->principal) : undefined));
  shown.set("thetaS", val(view->angles ? mohr::angleText(view->angles->shear) : undefined));
  val faces = val::array();
  for (const auto& [symbol, value] :
       {std::pair{s.turnedX, turned.normalX}, std::pair{s.turnedY, turned.normalY},
        std::pair{s.turnedShear, turned.shear}}) {
    val face = val::object();
    face.set("symbol", text(symbol));
    face.set("value", val(mohr::planeValueText(*view, value)));
    faces.call<void>("push", face);
  }
  shown.set("faces", faces);
  val steps = val::array();
  for (const std::string& step : mohr::planeSteps(*view, theta, turned)) {
    steps.call<void>("push", val(step));
  }
  shown.set("steps", steps);
  shown.set("picture", val(mohr::planePicture(*view, theta)));
  return shown;
}

}  // namespace

EMSCRIPTEN_BINDINGS(tensor3d_plane_view) { emscripten::function("planeViewOf", &planeViewValue); }
