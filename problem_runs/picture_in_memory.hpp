// tensor3d-mohr for one data file held in memory, for a program that has no
// files (the web page): what the command would draw, say and give for it.
// Nothing is written anywhere; callable any number of times, in whatever
// floating-point mode: it sets the analysis's for its own work and gives
// the caller's back.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "problem_runs/data_file_picture.hpp"
#include "problem_runs/run_settings.hpp"

namespace tensor3d::mohr {

// One analysed pass that the picture draws.
struct PassValues {
  bool stress;                     // false: strains
  std::string units;               // the units text without its blanks; empty for strains
  std::array<float, 3> principal;  // largest first
};

struct PictureInMemory {
  std::string svg;                 // the document the command writes; empty: none
  std::string console;             // its lines for this file, with the console's line ends
  int status = 0;                  // the command's exit status for this file alone
  std::vector<PassValues> passes;  // in pass order
};

// The console holds a read failure's diagnostic or the messages, not the
// line that names the written picture; a read failure names the data file
// as the settings do.
PictureInMemory drawInMemory(std::string_view dataBytes, const PictureSettings& settings);

// The same for a data file read and drawn already (pictureOfRead).
PictureInMemory pictureInMemory(const DataFilePicture& drawn);

}  // namespace tensor3d::mohr
