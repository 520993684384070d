// The problem's one analysis and its presentations: the report of the run
// and the picture drawn from the run's own read and analysis are those of a
// fresh read and analysis, problem after problem in one process, and the
// picture's numbers are the analysis's.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/problem_analysis.hpp"
#include "problem_runs/data_file_picture.hpp"
#include "problem_runs/memory_run.hpp"
#include "problem_runs/picture_in_memory.hpp"
#include "report/principal_block.hpp"
#include "textio/memory_streams.hpp"
#include "textio/record_reader.hpp"
#include "textio/record_writer.hpp"

namespace tensor3d {
namespace {

constexpr std::string_view dataName = "/d/datos.txt";

std::string problemText(int kind, std::string_view rows, std::string_view rest) {
  return "titulo\n\n\n\n\n" + std::to_string(kind) + "\nunidades\n'kg/cm2'\ntensor\n" +
         std::string(rows) + std::string(rest);
}

// Alternating kinds, a decimal comma, a singular stop before the constants,
// constants that cannot be read after it, and a failed read.
const std::vector<std::string> problems = {
    problemText(3, "80 30 -20\n30 -40 10\n-20 10 60\n", "2\nG 1 1 1\nP 0 1 0\nc\n2.1E6 0.3\n"),
    problemText(2, "1e-3 2e-4 0\n2e-4 -5e-4 0\n0 0 3e-4\n", "1\nG 0,5 1 0\n"),
    problemText(4, "NaN 0 0\n0 0 1\n0 0 NaN\n", "3\nP 1 0 0\nG 1 1 0\nP 0 0 1\nc\n200 0.25\n"),
    problemText(3, "NaN 0 0\n0 0 1\n0 0 NaN\n", "1\nG 1 1 0\nc\nE nu\n"),
    problemText(1, "1 2 3\n4 5 x\n", ""),
};

struct FreshRead {
  ProblemData problem;
  ProblemRead read;
};

FreshRead freshRead(const std::string& text) {
  MemoryByteSource bytes(text);
  RecordReader records(bytes);
  ProblemDataReader data(records, std::string(dataName));
  FreshRead fresh;
  fresh.read = readProblem(data, fresh.problem);
  return fresh;
}

// NaN included: the same value, bit for bit.
std::uint32_t bits(float value) { return std::bit_cast<std::uint32_t>(value); }

// The principal block of `pass` as the report writes it.
std::string principalBlock(const PassAnalysis& pass, const ProblemData& problem) {
  MemoryRecordSink sink("\r\n");
  RecordWriter writer(sink);
  writePolynomial(writer, pass.polynomial);
  writePrincipalValues(writer, pass, unitsTextOf(problem));
  return sink.takeBytes();
}

TEST(Presentations, TheRunsReadAndAnalysisAreThoseOfAFreshOne) {
  for (int round = 0; round < 2; ++round) {
    for (const std::string& text : problems) {
      SCOPED_TRACE(text);
      const MemoryRun run = runInMemory(text, {std::string(dataName)});
      const FreshRead fresh = freshRead(text);
      ASSERT_EQ(run.problemRead.has_value(), fresh.read.has_value());
      if (fresh.read) {
        EXPECT_EQ(run.problemRead->failure.record, fresh.read->failure.record);
        continue;
      }
      const ProblemAnalysis analysis = analyseProblem(fresh.problem);
      ASSERT_EQ(run.analysis.passCount, analysis.passCount);
      for (int p = 0; p < analysis.passCount; ++p) {
        const PassAnalysis& got = run.analysis.passes[p];
        const PassAnalysis& want = analysis.passes[p];
        EXPECT_EQ(principalBlock(got, run.problem), principalBlock(want, fresh.problem));
        ASSERT_EQ(got.directionCount, want.directionCount);
        for (int c = 0; c < want.directionCount; ++c) {
          EXPECT_EQ(bits(got.cases[c].general.normal), bits(want.cases[c].general.normal));
          EXPECT_EQ(bits(got.cases[c].principal.shear), bits(want.cases[c].principal.shear));
        }
      }
    }
  }
}

TEST(Presentations, TheReportShowsTheAnalysisUpToItsStop) {
  for (const std::string& text : problems) {
    SCOPED_TRACE(text);
    const MemoryRun run = runInMemory(text, {std::string(dataName)});
    if (run.readFailure) continue;
    const PassAnalysis& first = run.analysis.passes[0];
    EXPECT_NE(run.report.find(principalBlock(first, run.problem)), std::string::npos);
    const bool secondShown =
        run.analysis.passCount == 2 && !first.singular &&
        run.report.find(principalBlock(run.analysis.passes[1], run.problem)) != std::string::npos;
    EXPECT_EQ(secondShown, run.analysis.passCount == 2 && !first.singular);
  }
}

TEST(Presentations, ThePictureOfTheRunIsThePictureOfAFreshRead) {
  for (int round = 0; round < 2; ++round) {
    for (const std::string& text : problems) {
      SCOPED_TRACE(text);
      const MemoryRun run = runInMemory(text, {std::string(dataName)});
      const mohr::PictureInMemory shown = mohr::pictureInMemory(mohr::pictureOfRead(
          run.problem, run.problemRead, run.analysis, run.commaNumbers, {std::string(dataName)}));
      const mohr::PictureInMemory fresh = mohr::drawInMemory(text, {std::string(dataName)});
      EXPECT_EQ(shown.svg, fresh.svg);
      EXPECT_EQ(shown.console, fresh.console);
      EXPECT_EQ(shown.status, fresh.status);
      if (run.problemRead) continue;
      const mohr::DataFilePicture drawn = mohr::pictureOfRead(
          run.problem, run.problemRead, run.analysis, run.commaNumbers, {std::string(dataName)});
      for (const mohr::Panel& panel : drawn.problem.picture.panels) {
        const PassAnalysis& pass = run.analysis.passes[panel.pass - 1];
        EXPECT_EQ(panel.principal[0], pass.principal.ordered[0]);
        EXPECT_EQ(panel.extremeShear, pass.extremeShear);
        EXPECT_EQ(panel.derived.vonMises, pass.derived.vonMises);
      }
    }
  }
}

// The singular stop ends the report before the constants; the picture still
// has the second pass, from the constants read after it.
TEST(Presentations, ASingularStopLeavesTheSecondPassToThePicture) {
  const MemoryRun run = runInMemory(problems[2], {std::string(dataName)});
  EXPECT_EQ(run.status, 0);
  EXPECT_FALSE(run.readFailure);
  EXPECT_FALSE(run.problemRead);
  EXPECT_TRUE(run.analysis.passes[0].singular);
  ASSERT_EQ(run.analysis.passCount, 2);
  const MemoryRun unreadable = runInMemory(problems[3], {std::string(dataName)});
  EXPECT_EQ(unreadable.status, 0);
  ASSERT_TRUE(unreadable.problemRead);
  EXPECT_EQ(unreadable.problemRead->item, ProblemItem::ElasticConstants);
}

}  // namespace
}  // namespace tensor3d
