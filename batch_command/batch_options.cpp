#include "batch_command/batch_options.hpp"

#include <charconv>

#include "batch_command/command_texts.hpp"
#include "run/command_skeleton.hpp"
#include "strength_input/strength_options.hpp"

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

std::optional<unsigned> wholeNumber(std::string_view text, unsigned low, unsigned high) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

std::optional<batch::Separator> separatorNamed(std::string_view name) {
  if (name == "coma") return batch::Separator::comma;
  if (name == "punto-y-coma") return batch::Separator::semicolon;
  if (name == "tabulador") return batch::Separator::tab;
  if (name == "blancos") return batch::Separator::blanks;
  return std::nullopt;
}

std::optional<bool> decimalCommaNamed(std::string_view name) {
  if (name == "coma") return true;
  if (name == "punto") return false;
  return std::nullopt;
}

// Takes the value of `option`; false when it is not a value it admits.
bool takeValue(BatchOptions& options, std::string_view option, std::string_view value) {
  if (option == "--id") {
    options.idName = std::string(value);
    return !value.empty();
  }
  if (option == "--cifras") {
    const auto digits = wholeNumber(value, 1, 17);
    if (digits) options.digits = static_cast<int>(*digits);
    return digits.has_value();
  }
  if (option == "--hilos") {
    const auto threads = wholeNumber(value, 1, 256);
    if (threads) options.threads = *threads;
    return threads.has_value();
  }
  if (option == "--separador") {
    options.dialect.separator = separatorNamed(value);
    return options.dialect.separator.has_value();
  }
  options.dialect.decimalComma = decimalCommaNamed(value);
  return options.dialect.decimalComma.has_value();
}

bool takesValue(std::string_view option) {
  return option == "--id" || option == "--cifras" || option == "--hilos" ||
         option == "--separador" || option == "--decimal";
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
    } else if (option && argument == "--deformaciones") {
      options.kind = batch::TensorKind::strain;
    } else if (option && argument == "--ingenieril") {
      options.engineeringShear = true;
    } else if (option && argument == "--conservar") {
      options.keepColumns = true;
    } else if (option && argument == "--direcciones") {
      options.directions = true;
    } else if (option && takesValue(argument)) {
      if (++i == arguments.size())
        return misused(std::string(texts::missingValue) + std::string(argument));
      if (!takeValue(options, argument, arguments[i])) {
        return misused(std::string(texts::badValue) + std::string(argument) +
                       std::string(texts::afterOption) + std::string(arguments[i]));
      }
    } else if (option && strength_input::isStrengthOption(argument)) {
      if (++i == arguments.size())
        return misused(std::string(texts::missingValue) + std::string(argument));
      if (!options.strengths) options.strengths.emplace();
      if (auto problem =
              strength_input::readStrengthOption(argument, arguments[i], *options.strengths)) {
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
  if (options.engineeringShear && options.kind != batch::TensorKind::strain) {
    return misused(std::string(texts::engineeringWithoutStrains));
  }
  if (options.strengths && options.kind == batch::TensorKind::strain) {
    return misused(std::string(texts::strengthsWithStrains));
  }
  if (options.strengths) {
    if (auto problem = strength_input::strengthsProblem(*options.strengths))
      return misused(std::move(*problem));
  }
  return options;
}

}  // namespace tensor3d::lote
