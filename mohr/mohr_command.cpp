#include "mohr/mohr_command.hpp"

#include <optional>
#include <string>
#include <vector>

#include "mohr/command_texts.hpp"
#include "mohr/picture_file.hpp"
#include "mohr/problem_picture.hpp"
#include "mohr/svg_picture.hpp"
#include "platform/platform.hpp"
#include "textio/console_dialogue.hpp"
#include "textio/console_texts.hpp"
#include "textio/handle_byte_source.hpp"
#include "textio/handle_record_sink.hpp"
#include "textio/open_file.hpp"
#include "textio/termination.hpp"

namespace tensor3d::mohr {
namespace {

void writeLine(platform::FileHandle stream, std::string_view text) {
  std::string line(text);
  line += platform::consoleLineEnd();
  (void)platform::writeAll(stream, line);
}

void sayProblem(std::string_view text) {
  writeLine(platform::standardError(), std::string(texts::messagePrefix) + std::string(text));
}

// The usage with the console's own line ends.
std::string usageText(std::string_view version) {
  std::string usage(texts::usage);
  usage += texts::programName;
  usage += ' ';
  usage += version;
  usage += texts::usageEnd;
  std::string text;
  for (const char c : usage) {
    if (c == '\n') {
      text += platform::consoleLineEnd();
    } else {
      text += c;
    }
  }
  return text;
}

int misused(std::string_view problem, std::string_view version) {
  sayProblem(problem);
  (void)platform::writeAll(platform::standardError(), usageText(version));
  return commandLineMisused;
}

// The data file's problem drawn into `pictureName`. A data file that cannot
// be opened or read gives tensor3d's own diagnostic (failRun) and no picture.
bool drawProblem(const std::string& dataName, const std::string& pictureName) {
  try {
    const std::string dataPath = platform::fullPath(dataName);
    OpenFile dataFile = openedOrFail(platform::openForReading(dataName), unit::dataFile, dataPath);
    if (platform::namesOpenFile(dataFile.handle(), pictureName)) {
      sayProblem(dataName + std::string(texts::pictureIsDataFile));
      return false;
    }
    HandleByteSource bytes(dataFile.handle());
    RecordReader records(bytes);
    ProblemDataReader data(records, dataPath);
    const ProblemPicture problem = readProblemPicture(data);
    (void)dataFile.close();
    if (problem.nonFinitePass != 0) {
      sayProblem(dataName + std::string(texts::passCaption) +
                 std::to_string(problem.nonFinitePass) + std::string(texts::nonFiniteTensor));
      return false;
    }
    if (!writePictureFile(pictureName, svgPicture(problem.picture))) {
      sayProblem(std::string(texts::pictureNotWritten) + pictureName);
      return false;
    }
    writeLine(platform::standardOutput(), std::string(texts::pictureWritten) + pictureName);
    return true;
  } catch (const RunEnded&) {
    return false;
  }
}

// The two names asked on the console, as tensor3d asks for its files.
int runDialogue() {
  try {
    HandleRecordSink promptSink(platform::standardError(), platform::consoleLineEnd(),
                                unit::consoleOutput, std::string(consoleOutputName));
    RecordWriter prompts(promptSink);
    FreeFormReader answers(consoleInput(), unit::consoleInput, std::string(consoleInputName));
    const FileNameAnswer data = askFileName(prompts, answers, tensor3d::texts::promptDataFile);
    const FileNameAnswer picture =
        askFileName(prompts, answers, tensor3d::texts::promptPictureFile);
    const std::string dataName = nameToOpen(data, unit::dataFile);
    const std::string pictureName = nameToOpen(picture, unit::resultsFile);
    return drawProblem(dataName, pictureName) ? allPicturesWritten : somePictureNotWritten;
  } catch (const RunEnded&) {
    return somePictureNotWritten;
  }
}

}  // namespace

int runMohrCommand(std::span<const std::string_view> arguments, std::string_view version) {
  if (arguments.empty()) return runDialogue();
  std::optional<std::string> pictureName;
  std::vector<std::string> dataNames;
  bool options = true;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (options && (argument == "-h" || argument == "--help")) {
      (void)platform::writeAll(platform::standardOutput(), usageText(version));
      return allPicturesWritten;
    }
    if (options && argument == "--version") {
      writeLine(platform::standardOutput(),
                std::string(texts::programName) + ' ' + std::string(version));
      return allPicturesWritten;
    }
    if (options && argument == "--") {
      options = false;
    } else if (options && argument == "-o") {
      if (++i == arguments.size()) return misused(texts::missingPictureName, version);
      pictureName = std::string(arguments[i]);
    } else if (options && argument.size() > 1 && argument.front() == '-') {
      return misused(std::string(texts::unknownArgument) + std::string(argument), version);
    } else {
      dataNames.emplace_back(argument);
    }
  }
  if (dataNames.empty()) return misused(texts::noDataFiles, version);
  if (pictureName && dataNames.size() != 1) return misused(texts::oneDataFileWithName, version);
  int status = allPicturesWritten;
  for (const std::string& dataName : dataNames) {
    if (!drawProblem(dataName, pictureName.value_or(pictureNameFor(dataName)))) {
      status = somePictureNotWritten;
    }
  }
  return status;
}

}  // namespace tensor3d::mohr
