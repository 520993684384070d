// The section on new axes' picture as the engine's JavaScript value: the
// data file's first pass drawn as tensor3d-mohr draws it, its points the
// planes normal to x', y' and z' that engine.rotate gave. Only names are
// chosen here; the picture is problem_runs/'s.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "problem_runs/rotated_points_picture.hpp"

namespace {

using emscripten::val;

// `bytes`: the data file; `planes`: the rotation's planes, [{normal,
// shear}] for x', y' and z'. Null when the first pass has no picture.
val rotatedPointsValue(const std::string& bytes, const val& planes) {
  std::array<tensor3d::NewAxisPlane, 3> given{};
  for (std::size_t i = 0; i < given.size(); ++i) {
    given[i] = {planes[i]["normal"].as<double>(), planes[i]["shear"].as<double>()};
  }
  std::string svg = tensor3d::rotatedPointsPicture(bytes, given);
  return svg.empty() ? val::null() : val(std::move(svg));
}

}  // namespace

EMSCRIPTEN_BINDINGS(tensor3d_rotated_points) {
  emscripten::function("rotatedPoints", &rotatedPointsValue);
}
