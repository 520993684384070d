// tensor3d-mohr: draws the Mohr circles of a tensor3d problem as an SVG
// picture, one per data file named on the command line or asked for on the
// console.
#include <string_view>
#include <vector>

#include "mohr_command/mohr_command.hpp"
#include "run/window_pause.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return tensor3d::waitBeforeWindowCloses(
      tensor3d::mohr::runMohrCommand(arguments, TENSOR3D_VERSION));
}
