#include "mohr_command/draw_to_file.hpp"

#include <optional>

#include "mohr/plane_picture.hpp"
#include "mohr_command/command_texts.hpp"
#include "mohr_command/console_lines.hpp"
#include "mohr_command/picture_file.hpp"
#include "platform/platform.hpp"
#include "problem_runs/data_file_picture.hpp"
#include "problem_runs/picture_console_texts.hpp"
#include "run/diagnostic_line.hpp"
#include "textio/handle_byte_source.hpp"
#include "textio/io_failure.hpp"
#include "textio/open_file.hpp"

namespace tensor3d::mohr {
namespace {

std::string_view why(PictureFileFailure failure) {
  switch (failure) {
    case PictureFileFailure::FolderNotFound: return texts::folderNotFound;
    case PictureFileFailure::AccessDenied: return texts::accessDenied;
    case PictureFileFailure::BadName: return texts::badName;
    case PictureFileFailure::NotStored: return texts::notStored;
    case PictureFileFailure::NotReplaced:
    case PictureFileFailure::None: break;
  }
  return texts::notReplaced;
}

}  // namespace

Drawn drawToFile(const std::string& dataName, const std::string& pictureName,
                 std::string_view otherNameHint, const criteria::Strengths& strengths,
                 const std::optional<PlaneRequest>& plane) {
  const auto notWritten = [&](PictureFileFailure failure) {
    sayLine(std::string(texts::messagePrefix) + std::string(texts::pictureNotWritten) +
            pictureName + std::string(why(failure)) + std::string(otherNameHint));
    return Drawn::NotWritten;
  };
  const std::string dataPath = platform::fullPath(dataName);
  const platform::OpenResult opened = platform::openForReading(dataName);
  // A data file that cannot be opened or read gives tensor3d's own diagnostic.
  if (const std::optional<IoFailure> failure = openFailure(opened, unit::dataFile, dataPath)) {
    (void)platform::writeAll(platform::standardError(), diagnosticLine(*failure));
    return Drawn::NotWritten;
  }
  OpenFile dataFile(opened);
  if (platform::namesOpenFile(dataFile.handle(), pictureName)) {
    sayLine(std::string(texts::messagePrefix) + dataName + std::string(texts::pictureIsDataFile));
    return Drawn::NotWritten;
  }
  PictureFile picture(pictureName);
  if (picture.failure() != PictureFileFailure::None) return notWritten(picture.failure());
  HandleByteSource bytes(dataFile.handle());
  DataFilePicture drawn = dataFilePicture(bytes, {dataName, strengths}, dataPath);
  if (drawn.readFailure) {
    (void)platform::writeAll(platform::standardError(), diagnosticLine(*drawn.readFailure));
    return Drawn::NotWritten;
  }
  for (const std::string& line : drawn.console) sayLine(line);
  if (plane) {
    if (!drawn.plane) {
      sayLine(std::string(texts::messagePrefix) + dataName + std::string(texts::notPlane));
      return Drawn::NotPlane;
    }
    drawn.svg = planePicture(*drawn.plane, plane->theta);
  }
  if (drawn.svg.empty()) return Drawn::NotWritten;
  // A picture sent through a pipe (-o /dev/stdout) is all that the pipe gets.
  const bool through = picture.writesThrough();
  const PictureFileFailure failure = picture.commit(drawn.svg);
  if (failure != PictureFileFailure::None) return notWritten(failure);
  // The factors follow the line that names the picture, on its stream.
  const auto show = through ? sayLine : showLine;
  show(std::string(texts::pictureWritten) + pictureName);
  for (const std::string& line : drawn.factorTable) show(line);
  return Drawn::Written;
}

}  // namespace tensor3d::mohr
