/*
 * Turns a drawn data file into what the command would give for it: the SVG, the console text with
 * the platform's line ends, the exit status, and each panel's values. drawInMemory first reads and
 * draws the picture from bytes.
 */
#include "problem_runs/picture_in_memory.hpp"

#include "platform/platform.hpp"
#include "problem_runs/data_file_picture.hpp"
#include "problem_runs/picture_status.hpp"
#include "run/diagnostic_line.hpp"
#include "textio/memory_streams.hpp"

namespace tensor3d::mohr {
namespace {

// Cuts trailing blanks only: "MPa  " gives "MPa". An all-blank text gives an empty string, since
// npos + 1 wraps to 0.
std::string trimmedUnits(std::string_view units) {
  return std::string(units.substr(0, units.find_last_not_of(' ') + 1));
}

}  // namespace

PictureInMemory drawInMemory(std::string_view dataBytes, const PictureSettings& settings) {
  const platform::FloatingPointModeScope mode;
  MemoryByteSource bytes(dataBytes);
  return pictureInMemory(dataFilePicture(bytes, settings, settings.dataName));
}

PictureInMemory pictureInMemory(const DataFilePicture& drawn) {
  PictureInMemory result;
  result.svg = drawn.svg;
  // A read failure's diagnostic line comes first, before any messages.
  if (drawn.readFailure) result.console = diagnosticLine(*drawn.readFailure);
  for (const std::string& line : drawn.console) {
    result.console += line;
    result.console += platform::consoleLineEnd();
  }
  // The status rests only on whether a document was produced.
  result.status = drawn.svg.empty() ? somePictureNotWritten : allPicturesWritten;
  for (const Panel& panel : drawn.problem.picture.panels) {
    const bool stress = panel.quantity == TensorQuantity::Stress;
    result.passes.push_back(
        {stress, stress ? trimmedUnits(panel.unitsText) : std::string(), panel.principal});
  }
  return result;
}

}  // namespace tensor3d::mohr
