// The in-memory run, called again and again in one process, two problems in
// turn: each run gives exactly the report, console output and status that a
// fresh process of tensor3d gives for its problem, as the end-to-end cases
// record them.
#include "problem_runs/memory_run.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/platform.hpp"

namespace tensor3d {
namespace {

const std::string sourceDirectory = TENSOR3D_SOURCE_DIR;
// The data file as the end-to-end cases show it in their diagnostics.
constexpr std::string_view dataName = "@DIR@/datos.txt";
constexpr std::string_view prompts = " ARCHIVO DE DATOS DE ENTRADA\n ARCHIVO DE RESULTADOS\n";

std::string contentsOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a fresh process gave for one end-to-end case.
struct FreshRun {
  std::string name;
  std::string data;
  std::string report;
  std::string console;  // after the dialogue: the pause's output, then the diagnostic
  int status = 0;
};

FreshRun freshRun(const std::string& name) {
  const std::string folder = sourceDirectory + "/tests/driver/cases/" + name + "/";
  FreshRun run;
  run.name = name;
  std::ifstream example(folder + "example");
  std::string exampleName;
  run.data = std::getline(example, exampleName)
                 ? contentsOf(sourceDirectory + "/examples/" + exampleName)
                 : contentsOf(folder + "files/datos.txt");
  run.report = contentsOf(folder + "expected/results");
  const std::string errors = contentsOf(folder + "expected/stderr");
  EXPECT_TRUE(errors.starts_with(prompts)) << name;
  run.console = contentsOf(folder + "expected/stdout") + errors.substr(prompts.size());
  run.status = std::stoi(contentsOf(folder + "expected/status"));
  return run;
}

// The console's own line ends, as the cases record them.
std::string withLineFeeds(std::string console) {
  if (platform::consoleLineEnd() == "\r\n") std::erase(console, '\r');
  return console;
}

void expectFreshRun(const FreshRun& expected) {
  SCOPED_TRACE(expected.name);
  const MemoryRun run = runInMemory(expected.data, {std::string(dataName)});
  EXPECT_EQ(run.report, expected.report);
  EXPECT_EQ(withLineFeeds(run.console), expected.console);
  EXPECT_EQ(run.status, expected.status);
  EXPECT_EQ(run.readFailure.has_value(),
            !withLineFeeds(run.console).empty() && expected.console.starts_with("quvelo: severe"));
}

TEST(MemoryRun, ProblemsInTurnGiveWhatAFreshProcessGives) {
  const std::vector<std::string> names = {
      "kind1-esfuerzos",
      "syntax-error",
      "kind2-deformaciones",
      "end-of-file-in-rows",
      "kind3-esfuerzos-con-conversion",
      "singular-direction-cosines",
      "kind4-deformaciones-con-conversion",
      "pause-at-end-of-input",
      "end-of-file-in-directions",
      "kind-out-of-range",
      "end-of-file-kind4-before-constants",
      "frames",
  };
  std::vector<FreshRun> runs;
  for (const std::string& name : names) runs.push_back(freshRun(name));
  for (int round = 0; round < 2; ++round) {
    for (std::size_t first = 0; first < runs.size(); ++first) {
      expectFreshRun(runs[first]);
      expectFreshRun(runs[(first + 1) % runs.size()]);
    }
  }
}

}  // namespace
}  // namespace tensor3d
