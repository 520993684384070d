// tensor3d: writes the report of a problem data file into a results file,
// both named on the command line or asked for on the console.
#include <string_view>
#include <vector>

#include "driver/run_driver.hpp"
#include "run/window_pause.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return tensor3d::waitBeforeWindowCloses(tensor3d::runProgram(arguments, TENSOR3D_VERSION));
}
