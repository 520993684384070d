// The line a failed open, read or write shows on the console's error stream.
#pragma once

#include <string>

#include "textio/io_failure.hpp"

namespace tensor3d {

// "quvelo: severe (n): text, unit u, file f" and the console's line end.
std::string diagnosticLine(const IoFailure& failure);

}  // namespace tensor3d
