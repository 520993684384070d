#include "run/process_dialogue.hpp"

#include <string>

#include "platform/platform.hpp"
#include "textio/console_texts.hpp"
#include "textio/io_failure.hpp"

namespace tensor3d {

ProcessDialogue::ProcessDialogue()
    : prompts_(platform::standardError(), platform::consoleLineEnd(), unit::consoleOutput,
               std::string(consoleOutputName)),
      answerBytes_(platform::standardInput()),
      answerRecords_(answerBytes_) {}

}  // namespace tensor3d
