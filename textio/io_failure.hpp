// The facts of a failed open, read or write: what a diagnostic names. Every
// reader and writer returns them; none of them tells the user or ends the run.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/platform.hpp"

namespace tensor3d {

enum class ErrorNumber : int {
  AccessDenied = 9,
  EndOfFile = 24,
  FileNotFound = 29,
  OpenFailure = 30,
  WriteError = 38,
  NoSuchDevice = 42,
  FileNameError = 43,
  SyntaxError = 59,
  ConversionError = 64,
};

// Unit numbers named by the diagnostics.
namespace unit {
inline constexpr int dataFile = 1;
inline constexpr int resultsFile = 2;
inline constexpr int consoleInput = -4;
inline constexpr int consoleOutput = 0;
}  // namespace unit

// Names shown for the console streams in diagnostics.
inline constexpr std::string_view consoleInputName = "CONIN$";
inline constexpr std::string_view consoleOutputName = "CONOUT$";

struct IoFailure {
  ErrorNumber number = ErrorNumber::OpenFailure;
  int unitNumber = 0;
  std::string fileName;  // a full path or a console stream name
  // The 1-based record at which a failed read stopped (at the end of the
  // input, the record that would have come next); 0 when not known.
  std::int64_t record = 0;
};

// The error that a failed open gives.
ErrorNumber openErrorNumber(platform::OpenFailure failure);

}  // namespace tensor3d
