#include "mohr_command/console_lines.hpp"

#include <string>

#include "platform/platform.hpp"

namespace tensor3d::mohr {
namespace {

void writeLine(platform::FileHandle stream, std::string_view text) {
  std::string line(text);
  line += platform::consoleLineEnd();
  (void)platform::writeAll(stream, line);
}

}  // namespace

void showLine(std::string_view text) { writeLine(platform::standardOutput(), text); }

void sayLine(std::string_view text) { writeLine(platform::standardError(), text); }

}  // namespace tensor3d::mohr
