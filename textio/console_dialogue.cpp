#include "textio/console_dialogue.hpp"

#include "platform/platform.hpp"
#include "textio/blank_trimmed.hpp"

namespace tensor3d {

std::optional<IoFailure> askFileName(RecordWriter& console, FreeFormReader& answers,
                                     std::string_view prompt, FileNameAnswer& answer) {
  answer.field.fill(' ');
  answer.typedLength = 0;
  console.writeFreeForm({prompt});
  if (console.failure()) return console.failure();
  return answers.read({TextTarget{answer.field, &answer.typedLength}});
}

std::variant<std::string, IoFailure> nameToOpen(const FileNameAnswer& answer, int unitNumber) {
  std::string name(blankTrimmed({answer.field.data(), answer.field.size()}));
  if (name.empty() || answer.typedLength > fileNameLength) {
    return IoFailure{ErrorNumber::FileNameError, unitNumber, platform::fullPath(name)};
  }
  return name;
}

}  // namespace tensor3d
