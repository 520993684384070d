// Arbitrary bytes as a problem data file, through the reads, the real
// analysis and the report, all in memory, by the entry the web page uses.
// The non-convergence pause is answered at once. A data file can end a run
// only normally, by the singular-matrix stop or by a read failure: any other
// status is a fault, and so is a run that does not give the same bytes when
// run again at once.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/platform.hpp"
#include "problem_runs/memory_run.hpp"
#include "textio/io_failure.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tensor3d::platform::setFloatingPointMode();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view data(reinterpret_cast<const char*>(bytes), size);
  const tensor3d::MemoryRun run = tensor3d::runInMemory(data, {"/fuzz/datos.txt"});
  using tensor3d::ErrorNumber;
  const int status = run.status;
  if (status != 0 && status != static_cast<int>(ErrorNumber::EndOfFile) &&
      status != static_cast<int>(ErrorNumber::SyntaxError) &&
      status != static_cast<int>(ErrorNumber::ConversionError)) {
    std::abort();
  }
  if (run.readFailure.has_value() != (status != 0)) std::abort();
  const tensor3d::MemoryRun again = tensor3d::runInMemory(data, {"/fuzz/datos.txt"});
  if (again.report != run.report || again.console != run.console || again.status != status) {
    std::abort();
  }
  return 0;
}
