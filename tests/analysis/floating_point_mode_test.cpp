// The in-memory entry points in one process, called with the caller's
// floating-point mode as a process starts (denormals kept) and then with the
// analysis's mode set: each gives what a fresh process gives, and leaves the
// caller's mode as it found it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "analysis/problem_analysis.hpp"
#include "platform/platform.hpp"
#include "problem/problem_data.hpp"
#include "problem_runs/memory_run.hpp"
#include "problem_runs/picture_in_memory.hpp"
#include "textio/memory_streams.hpp"
#include "textio/record_reader.hpp"

namespace tensor3d {
namespace {

// A 3e-15 diagonal: I3 is 2.7e-44, a denormal, which a fresh process
// flushes. The direction's stress vector has a squared length near 5e-39.
const std::string tinyProblem =
    "titulo\n\n\n\n\n1\nunidades\nMPa\ntensor\n3e-15 0 0\n0 3e-15 0\n0 0 3e-15\n1\nG 1 1 0\n";
const std::string denormalPoint =
    "titulo\n\n\n\n\n1\nunidades\nMPa\ntensor\n1e-19 0 0\n0 3e-20 0\n0 0 2e-20\n1\nG 1 1 0\n";

// Whether the calling thread keeps denormal results, through volatile
// objects so that nothing is computed while compiling.
bool keepsDenormals() {
  volatile float smallestNormal = 1.17549435e-38f;
  volatile float half = 0.5f;
  return smallestNormal * half != 0.0f;
}

struct Outcome {
  MemoryRun run;
  mohr::PictureInMemory tiny;
  mohr::PictureInMemory point;
};

Outcome outcome() {
  const bool before = keepsDenormals();
  Outcome result{runInMemory(tinyProblem, {"/d/datos.txt"}), mohr::drawInMemory(tinyProblem, {"t"}),
                 mohr::drawInMemory(denormalPoint, {"p"})};
  EXPECT_EQ(keepsDenormals(), before) << "the caller's mode is given back";
  return result;
}

TEST(FloatingPointMode, InMemoryRunsGiveTheSameWithTheModeClearedAndSet) {
  const platform::FloatingPointControl start = platform::floatingPointControl();
  ASSERT_TRUE(keepsDenormals()) << "a process starts with denormals kept";
  const Outcome cleared = outcome();
  EXPECT_EQ(cleared.run.report.find("E-43"), std::string::npos) << "I3 is flushed";
  platform::setFloatingPointMode();
  const Outcome set = outcome();
  platform::restoreFloatingPointControl(start);
  EXPECT_EQ(cleared.run.report, set.run.report);
  EXPECT_EQ(cleared.run.console, set.run.console);
  EXPECT_EQ(cleared.tiny.svg, set.tiny.svg);
  EXPECT_EQ(cleared.point.svg, set.point.svg);
  EXPECT_EQ(cleared.point.console, set.point.console);
}

ProblemData problemOf(const std::string& text) {
  MemoryByteSource bytes(text);
  RecordReader records(bytes);
  ProblemDataReader data(records, "d");
  ProblemData problem;
  EXPECT_FALSE(readProblem(data, problem).has_value());
  return problem;
}

template <typename Values>
bool sameBits(const Values& a, const Values& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// The analysis called by itself, with no program around it to set the mode:
// the same values to the bit with the caller's mode cleared and set.
TEST(FloatingPointMode, TheAnalysisHoldsItsOwnModeWhateverTheCallers) {
  const platform::FloatingPointControl start = platform::floatingPointControl();
  for (const std::string& text : {tinyProblem, denormalPoint}) {
    const ProblemData problem = problemOf(text);
    ASSERT_TRUE(keepsDenormals());
    const ProblemAnalysis cleared = analyseProblem(problem);
    EXPECT_TRUE(keepsDenormals()) << "the caller's mode is given back";
    platform::setFloatingPointMode();
    const ProblemAnalysis set = analyseProblem(problem);
    platform::restoreFloatingPointControl(start);
    const PassAnalysis& a = cleared.passes[0];
    const PassAnalysis& b = set.passes[0];
    EXPECT_TRUE(sameBits(a.polynomial, b.polynomial)) << text;
    EXPECT_TRUE(sameBits(a.principal.ordered, b.principal.ordered)) << text;
    EXPECT_TRUE(sameBits(a.principal.cosines, b.principal.cosines)) << text;
    EXPECT_TRUE(sameBits(a.extremeShear, b.extremeShear)) << text;
    ASSERT_EQ(a.caseCount, b.caseCount) << text;
    for (std::int32_t i = 0; i < a.caseCount; ++i) {
      const auto& x = a.cases[static_cast<std::size_t>(i)];
      const auto& y = b.cases[static_cast<std::size_t>(i)];
      EXPECT_TRUE(sameBits(x.general, y.general)) << text << " case " << i;
    }
  }
}

}  // namespace
}  // namespace tensor3d
