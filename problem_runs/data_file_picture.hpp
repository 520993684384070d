// One data file's picture, from its bytes: what tensor3d-mohr draws and says
// for it, whether the bytes come from a file or from memory.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/plane_view.hpp"
#include "analysis/problem_analysis.hpp"
#include "analysis/problem_assessment.hpp"
#include "mohr/problem_picture.hpp"
#include "problem/decimal_comma_watch.hpp"
#include "problem/problem_data.hpp"
#include "problem_runs/run_settings.hpp"
#include "textio/byte_source.hpp"
#include "textio/io_failure.hpp"

namespace tensor3d::mohr {

struct DataFilePicture {
  // What the problem's analysis means: its warnings and, with strengths, its
  // safety factors.
  ProblemAssessment assessment;
  // The problem's picture; no panel when it was not read or nothing can be
  // drawn.
  ProblemPicture problem;
  // The document to write; empty when there is none.
  std::string svg;
  // The lines for standard error, without line ends, in plain ASCII: the
  // messages, each after the program's and the data file's names.
  std::vector<std::string> console;
  // The table of the safety factors, one line each, in plain ASCII; empty
  // without strengths.
  std::vector<std::string> factorTable;
  // The plane view of the tensor as read; none when it is not plane.
  std::optional<PlaneView> plane;
  // The failure of a read of the data file, for tensor3d's own diagnostic;
  // nothing when the data were read.
  std::optional<IoFailure> readFailure;
};

// Reads the problem from `bytes`; `shownPath` is the data file as a read
// failure names it.
DataFilePicture dataFilePicture(ByteSource& bytes, const PictureSettings& settings,
                                const std::string& shownPath);

// The same from a read made and analysed already: `read` is its failure, if
// any (`analysis` is then not looked at), `commaNumbers` the lines with a
// comma between two digits among those read, and the numbers written so.
DataFilePicture pictureOfRead(const ProblemData& problem, const ProblemRead& read,
                              const ProblemAnalysis& analysis,
                              std::span<const CommaNumber> commaNumbers,
                              const PictureSettings& settings);

}  // namespace tensor3d::mohr
