// One data file held in memory, read once and analysed once, presented
// both ways: the report tensor3d writes and the picture tensor3d-mohr draws,
// with what each says. For a program without files (the engine); nothing is
// kept between calls, and the caller's floating-point mode is given back.
#pragma once

#include <string_view>

#include "problem_runs/data_file_picture.hpp"
#include "problem_runs/memory_run.hpp"
#include "problem_runs/picture_in_memory.hpp"
#include "problem_runs/run_settings.hpp"

namespace tensor3d {

struct ReportAndPicture {
  // The report's run, with the problem read whole and its analysis.
  MemoryRun report;
  // The picture drawn from that same read: what it means (the assessment)
  // and what the command would write and say.
  mohr::DataFilePicture drawn;
  mohr::PictureInMemory picture;
};

ReportAndPicture reportAndPicture(std::string_view dataBytes, const ReportSettings& report,
                                  const PictureSettings& picture);

}  // namespace tensor3d
