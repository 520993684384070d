/*
 * Presents one read two ways: first the memory run, then the picture built from what that run
 * kept.
 */
#include "problem_runs/report_and_picture.hpp"

namespace tensor3d {

ReportAndPicture reportAndPicture(std::string_view dataBytes, const ReportSettings& report,
                                  const PictureSettings& picture) {
  ReportAndPicture result{runInMemory(dataBytes, report), {}, {}};
  const MemoryRun& run = result.report;
  // The picture takes problemRead, not readFailure, so the constants read after a singular stop
  // still reach it.
  result.drawn =
      mohr::pictureOfRead(run.problem, run.problemRead, run.analysis, run.commaNumbers, picture);
  result.picture = mohr::pictureInMemory(result.drawn);
  return result;
}

}  // namespace tensor3d
