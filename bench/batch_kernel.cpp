// The batch program's kernel alone: principal values, von Mises and Tresca
// of tensors held in memory, on one thread. Reads the tensors as raw doubles
// (xx yy zz xy yz xz, six per tensor) from the file the benchmark script
// makes, so that numpy's routine is timed on the very same ones, and prints
// tensors per processor second (the best of a few passes) and a checksum.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <vector>

#include "numerics/equivalent_values.hpp"
#include "numerics/symmetric_eigen3.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: batch_kernel TENSORS.f64\n");
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const std::size_t count = bytes.size() / (6 * sizeof(double));
  std::vector<tensor3d::numerics::SymmetricTensor> tensors(count);
  std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count * 6 * sizeof(double)),
            reinterpret_cast<char*>(tensors.data()));
  double best = 0;
  double checksum = 0;
  for (int pass = 0; pass < 5; ++pass) {
    checksum = 0;
    // Processor time, not elapsed time: a core's throughput, whatever else
    // runs on the machine.
    const std::clock_t start = std::clock();
    for (const auto& tensor : tensors) {
      const auto values = tensor3d::numerics::principalValues(tensor);
      const auto equivalents = tensor3d::numerics::equivalentValues(values);
      checksum += values[0] + values[1] + values[2] + equivalents.vonMises + equivalents.tresca;
    }
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    best = std::max(best, static_cast<double>(count) / seconds);
  }
  std::printf("%.0f %.17g\n", best, checksum);
  return 0;
}
