// What the command line of tensor3d-lote asks for.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "batch_command/batch_settings.hpp"

namespace tensor3d::lote {

// The settings of the table's run, and what only a command line gives.
struct BatchOptions : BatchSettings {
  enum class Request { Run, Help, Version, Misused };
  Request request = Request::Run;
  // Why the line was not understood, for the message before the usage.
  std::string misuse;

  // Absent or "-": the standard stream.
  std::optional<std::string> inputName;
  std::optional<std::string> outputName;

  // 0: as many as the machine runs at once.
  unsigned threads = 0;
};

// Options may stand anywhere before "--"; after it, and for "-" alone, every
// argument is a name. An option's value is the next argument.
BatchOptions readBatchOptions(std::span<const std::string_view> arguments);

}  // namespace tensor3d::lote
