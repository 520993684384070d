#include "driver/command_line.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tensor3d {
namespace {

using Request = CommandLine::Request;
using Misuse = CommandLine::Misuse;

CommandLine run(std::optional<std::string> data, std::optional<std::string> results) {
  CommandLine line;
  line.dataName = std::move(data);
  line.resultsName = std::move(results);
  return line;
}

CommandLine asking(Request request) {
  CommandLine line;
  line.request = request;
  return line;
}

CommandLine misused(Misuse misuse, std::string argument) {
  CommandLine line;
  line.request = Request::Misused;
  line.misuse = misuse;
  line.misusedArgument = std::move(argument);
  return line;
}

struct CommandLineCase {
  std::vector<std::string_view> arguments;
  CommandLine expected;
};

std::string shown(const std::vector<std::string_view>& arguments) {
  std::string line = "tensor3d";
  for (const std::string_view argument : arguments) line += " [" + std::string(argument) + "]";
  return line;
}

TEST(CommandLine, NamesOptionsAndMisuses) {
  // A dropped file's name: a full path, longer than an answer may be, with
  // blanks, commas and apostrophes that belong to it.
  const std::string dropped =
      "C:\\Users\\Ana Garcia\\Documents\\Mecanica de solidos, 2025\\tarea 3\\'placa' final.txt";
  const std::vector<CommandLineCase> cases = {
      {{}, run(std::nullopt, std::nullopt)},
      {{"datos.txt"}, run("datos.txt", std::nullopt)},
      {{dropped}, run(dropped, std::nullopt)},
      {{"datos.txt", "resultados.txt"}, run("datos.txt", "resultados.txt")},
      {{"", "resultados.txt"}, run("", "resultados.txt")},
      {{"-"}, run("-", std::nullopt)},
      {{"--", "-h", "--version"}, run("-h", "--version")},
      {{"-h"}, asking(Request::Help)},
      {{"--help"}, asking(Request::Help)},
      {{"datos.txt", "--help"}, asking(Request::Help)},
      {{"--version"}, asking(Request::Version)},
      {{"-x"}, misused(Misuse::UnknownOption, "-x")},
      {{"datos.txt", "--ayuda"}, misused(Misuse::UnknownOption, "--ayuda")},
      {{"a.txt", "b.txt", "c.txt"}, misused(Misuse::ExtraName, "c.txt")},
  };
  for (const CommandLineCase& c : cases) {
    const CommandLine line = readCommandLine(c.arguments);
    EXPECT_EQ(line.request, c.expected.request) << shown(c.arguments);
    EXPECT_EQ(line.dataName, c.expected.dataName) << shown(c.arguments);
    EXPECT_EQ(line.resultsName, c.expected.resultsName) << shown(c.arguments);
    EXPECT_EQ(line.misuse, c.expected.misuse) << shown(c.arguments);
    EXPECT_EQ(line.misusedArgument, c.expected.misusedArgument) << shown(c.arguments);
  }
}

}  // namespace
}  // namespace tensor3d
