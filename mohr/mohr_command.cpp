#include "mohr/mohr_command.hpp"

#include <optional>
#include <string>
#include <vector>

#include "mohr/command_texts.hpp"
#include "mohr/picture_file.hpp"
#include "mohr/problem_picture.hpp"
#include "mohr/svg_picture.hpp"
#include "platform/platform.hpp"
#include "run/diagnostic_line.hpp"
#include "textio/console_dialogue.hpp"
#include "textio/console_texts.hpp"
#include "textio/handle_byte_source.hpp"
#include "textio/handle_record_sink.hpp"
#include "textio/open_file.hpp"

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

// tensor3d's own diagnostic line for a failure; false, for no picture.
bool failed(const IoFailure& failure) {
  (void)platform::writeAll(platform::standardError(), diagnosticLine(failure));
  return false;
}

// The data file's problem drawn into `pictureName`. A data file that cannot
// be opened or read gives tensor3d's own diagnostic and no picture.
bool drawProblem(const std::string& dataName, const std::string& pictureName) {
  const std::string dataPath = platform::fullPath(dataName);
  const platform::OpenResult opened = platform::openForReading(dataName);
  if (auto failure = openFailure(opened, unit::dataFile, dataPath)) return failed(*failure);
  OpenFile dataFile(opened);
  if (platform::namesOpenFile(dataFile.handle(), pictureName)) {
    sayProblem(dataName + std::string(texts::pictureIsDataFile));
    return false;
  }
  HandleByteSource bytes(dataFile.handle());
  RecordReader records(bytes);
  ProblemDataReader data(records, dataPath);
  const ProblemPicture problem = readProblemPicture(data);
  (void)dataFile.close();
  if (problem.readFailure) return failed(problem.readFailure->failure);
  if (problem.nonFinitePass != 0) {
    sayProblem(dataName + std::string(texts::passCaption) + std::to_string(problem.nonFinitePass) +
               std::string(texts::nonFiniteTensor));
    return false;
  }
  if (!writePictureFile(pictureName, svgPicture(problem.picture))) {
    sayProblem(std::string(texts::pictureNotWritten) + pictureName);
    return false;
  }
  writeLine(platform::standardOutput(), std::string(texts::pictureWritten) + pictureName);
  return true;
}

// The two names asked on the console, as tensor3d asks for its files.
int runDialogue() {
  HandleRecordSink promptSink(platform::standardError(), platform::consoleLineEnd(),
                              unit::consoleOutput, std::string(consoleOutputName));
  RecordWriter prompts(promptSink);
  HandleByteSource answerBytes(platform::standardInput());
  RecordReader answerRecords(answerBytes);
  FreeFormReader answers(answerRecords, unit::consoleInput, std::string(consoleInputName));
  FileNameAnswer data;
  FileNameAnswer picture;
  std::optional<IoFailure> failure =
      askFileName(prompts, answers, tensor3d::texts::promptDataFile, data);
  if (!failure)
    failure = askFileName(prompts, answers, tensor3d::texts::promptPictureFile, picture);
  if (failure) {
    failed(*failure);
    return somePictureNotWritten;
  }
  auto dataName = nameToOpen(data, unit::dataFile);
  auto pictureName = nameToOpen(picture, unit::resultsFile);
  for (const auto* name : {&dataName, &pictureName}) {
    if (const auto* nameFailure = std::get_if<IoFailure>(name)) {
      failed(*nameFailure);
      return somePictureNotWritten;
    }
  }
  return drawProblem(std::get<std::string>(dataName), std::get<std::string>(pictureName))
             ? allPicturesWritten
             : somePictureNotWritten;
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
