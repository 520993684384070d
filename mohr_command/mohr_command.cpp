#include "mohr_command/mohr_command.hpp"

#include <cmath>
#include <optional>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include "mohr_command/command_texts.hpp"
#include "mohr_command/console_lines.hpp"
#include "mohr_command/draw_to_file.hpp"
#include "mohr_command/picture_file.hpp"
#include "platform/platform.hpp"
#include "run/command_skeleton.hpp"
#include "run/diagnostic_line.hpp"
#include "run/interrupts.hpp"
#include "run/process_dialogue.hpp"
#include "strength_input/strength_options.hpp"
#include "textio/console_dialogue.hpp"
#include "textio/console_texts.hpp"
#include "textio/io_failure.hpp"
#include "textio/number_text.hpp"

namespace tensor3d::mohr {
namespace {

// Whatever the interrupt, the picture being written is gone already (the
// platform removes it first), which the one line says.
InterruptEnd pictureInterruptEnd() {
  std::string line(texts::interrupted);
  line += platform::consoleLineEnd();
  return InterruptEnd{{line, line, line},
                      {somePictureNotWritten, somePictureNotWritten, somePictureNotWritten}};
}

constexpr CommandUsage usage{texts::programName, texts::usage, texts::usageEnd};

int misused(std::string_view problem, std::string_view version) {
  return showMisuse(usage, problem, version);
}

// The two names asked on the console, as tensor3d asks for its files; a
// failed prompt or answer, or a name that names no file, gives tensor3d's own
// diagnostic.
int runDialogue() {
  ProcessDialogue dialogue;
  RecordWriter prompts(dialogue.prompts());
  FreeFormReader answers(dialogue.answers(), unit::consoleInput, std::string(consoleInputName));
  FileNameAnswer data;
  FileNameAnswer picture;
  std::optional<IoFailure> failure =
      askFileName(prompts, answers, tensor3d::texts::promptDataFile, data);
  if (!failure)
    failure = askFileName(prompts, answers, tensor3d::texts::promptPictureFile, picture);
  if (failure) {
    (void)platform::writeAll(platform::standardError(), diagnosticLine(*failure));
    return somePictureNotWritten;
  }
  const auto dataName = nameToOpen(data, unit::dataFile);
  const auto pictureName = nameToOpen(picture, unit::resultsFile);
  for (const auto* name : {&dataName, &pictureName}) {
    if (const auto* nameFailure = std::get_if<IoFailure>(name)) {
      (void)platform::writeAll(platform::standardError(), diagnosticLine(*nameFailure));
      return somePictureNotWritten;
    }
  }
  return drawToFile(std::get<std::string>(dataName),
                    typedPictureName(std::get<std::string>(pictureName)),
                    texts::otherNameAnswer) == Drawn::Written
             ? allPicturesWritten
             : somePictureNotWritten;
}

// Two data files whose pictures would take one name: the second would
// replace the first one's picture.
std::optional<std::string> samePictureProblem(const std::vector<std::string>& dataNames) {
  std::vector<std::string> pictures;
  for (const std::string& dataName : dataNames) {
    const std::string picture = platform::fullPath(pictureNameFor(dataName));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      if (pictures[i] == picture) {
        return dataNames[i] + std::string(texts::andData) + dataName +
               std::string(texts::samePicture) + pictureNameFor(dataName) +
               std::string(texts::drawOneByOne);
      }
    }
    pictures.push_back(picture);
  }
  return std::nullopt;
}

// The angle of --angulo: a finite number of degrees, read whole.
std::optional<double> angleOf(std::string_view text) {
  double degrees = 0;
  const auto [end, error] = readReal(text.data(), text.data() + text.size(), degrees);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() ||
      !std::isfinite(degrees)) {
    return std::nullopt;
  }
  return degrees;
}

}  // namespace

int runMohrCommand(std::span<const std::string_view> arguments, std::string_view version) {
  // The picture shows values as the analysis sees them, as the report does.
  const platform::FloatingPointModeScope mode;
  installInterruptEnd(pictureInterruptEnd());
  if (arguments.empty()) return runDialogue();
  std::optional<std::string> pictureName;
  std::vector<std::string> dataNames;
  criteria::Strengths strengths;
  bool planeAsked = false;
  std::optional<double> angle;
  bool options = true;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (const std::optional<CommonOption> common =
            options ? commonOption(argument) : std::nullopt) {
      return showCommonOption(*common, usage, version);
    }
    if (options && argument == "--") {
      options = false;
    } else if (options && argument == "-o") {
      if (++i == arguments.size()) return misused(texts::missingPictureName, version);
      pictureName = std::string(arguments[i]);
    } else if (options && argument == "--plano") {
      planeAsked = true;
    } else if (options && argument == "--angulo") {
      if (++i == arguments.size()) return misused(texts::missingAngle, version);
      angle = angleOf(arguments[i]);
      if (!angle) return misused(std::string(texts::badAngle) + std::string(arguments[i]), version);
    } else if (options && strength_input::isStrengthOption(argument)) {
      if (++i == arguments.size()) {
        return misused(std::string(texts::missingStrength) + std::string(argument), version);
      }
      if (const auto problem =
              strength_input::readStrengthOption(argument, arguments[i], strengths)) {
        return misused(*problem, version);
      }
    } else if (options && argument.size() > 1 && argument.front() == '-') {
      return misused(std::string(texts::unknownArgument) + std::string(argument), version);
    } else {
      dataNames.emplace_back(argument);
    }
  }
  if (dataNames.empty()) return misused(texts::noDataFiles, version);
  if (angle && !planeAsked) return misused(texts::angleWithoutPlane, version);
  std::optional<PlaneRequest> plane;
  if (planeAsked) plane = PlaneRequest{angle.value_or(0.0)};
  if (const auto problem = strength_input::strengthsProblem(strengths))
    return misused(*problem, version);
  if (pictureName && dataNames.size() != 1) return misused(texts::oneDataFileWithName, version);
  if (!pictureName) {
    if (const auto problem = samePictureProblem(dataNames)) return misused(*problem, version);
  }
  int status = allPicturesWritten;
  for (const std::string& dataName : dataNames) {
    const Drawn drawn = drawToFile(dataName, pictureName.value_or(pictureNameFor(dataName)),
                                   texts::otherNameOption, strengths, plane);
    // A tensor the plane view cannot show is a misused option: its status
    // stands above a picture that could not be written.
    if (drawn == Drawn::NotPlane) status = commandLineMisused;
    if (drawn == Drawn::NotWritten && status == allPicturesWritten) status = somePictureNotWritten;
  }
  return status;
}

}  // namespace tensor3d::mohr
