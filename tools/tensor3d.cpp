// tensor3d: asks on the console for a problem data file and a results file,
// and writes the report of the problem.
#include "driver/run_driver.hpp"
#include "run/window_pause.hpp"

int main() { return tensor3d::waitBeforeWindowCloses(tensor3d::runProgram()); }
