#include "batch_command/batch_options.hpp"

#include "batch_command/command_texts.hpp"
#include "run/command_skeleton.hpp"

namespace tensor3d::lote {
namespace {

BatchOptions only(BatchOptions::Request request) {
  BatchOptions options;
  options.request = request;
  return options;
}

BatchOptions misused(std::string why) {
  BatchOptions options = only(BatchOptions::Request::Misused);
  options.misuse = std::move(why);
  return options;
}

}  // namespace

BatchOptions readBatchOptions(std::span<const std::string_view> arguments) {
  BatchOptions options;
  bool named = false;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    const bool option = !optionsEnded && argument.size() > 1 && argument.front() == '-';
    if (const std::optional<CommonOption> common =
            optionsEnded ? std::nullopt : commonOption(argument)) {
      return only(*common == CommonOption::Help ? BatchOptions::Request::Help
                                                : BatchOptions::Request::Version);
    }
    if (option && argument == "--") {
      optionsEnded = true;
    } else if (option && argument.starts_with("--") && turnOn(options, argument.substr(2))) {
      continue;
    } else if (option && argument == "--hilos") {
      if (++i == arguments.size())
        return misused(std::string(texts::missingValue) + std::string(argument));
      const auto threads = wholeNumberIn(arguments[i], 1, 256);
      if (!threads) {
        return misused(std::string(texts::badValue) + std::string(argument) +
                       std::string(texts::afterOption) + std::string(arguments[i]));
      }
      options.threads = *threads;
    } else if (option && argument.starts_with("--") && takesValue(argument.substr(2))) {
      if (++i == arguments.size())
        return misused(std::string(texts::missingValue) + std::string(argument));
      if (auto problem = takeSetting(options, argument.substr(2), arguments[i])) {
        return misused(std::move(*problem));
      }
    } else if (option) {
      return misused(std::string(texts::unknownArgument) + std::string(argument));
    } else if (!options.inputName && !named) {
      options.inputName = std::string(argument);
      named = true;
    } else if (!options.outputName) {
      options.outputName = std::string(argument);
    } else {
      return misused(std::string(texts::extraName) + std::string(argument));
    }
  }
  if (auto problem = settingsProblem(options)) return misused(std::move(*problem));
  return options;
}

}  // namespace tensor3d::lote
