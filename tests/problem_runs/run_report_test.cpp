// The order of a run's reads, echoes and passes, over problems small enough
// to show it: the report in memory, through the real analysis.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "problem_runs/memory_run.hpp"

namespace tensor3d {
namespace {

constexpr std::string_view principalHeading = " C\xC1LCULO DEL TENSOR PRINCIPAL\r\n";
constexpr std::string_view elasticHeading = " CON TEORIA DE ELASTICIDAD\r\n";

std::string problemText(int kind, std::string_view countAndEntries, std::string_view rest = "") {
  return "titulo\n\n\n\n\n" + std::to_string(kind) +
         "\nunidades\nkPa\ntensor\n2 0 0\n0 1 0\n0 0 1\n" + std::string(countAndEntries) +
         std::string(rest);
}

std::size_t count(const std::string& text, std::string_view part) {
  std::size_t found = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++found;
  }
  return found;
}

// Where `part` first stands in `text`; npos counts as after everything.
std::size_t at(const std::string& text, std::string_view part) { return text.find(part); }

TEST(RunReport, StressKindWithoutConversionHasOnePass) {
  const MemoryRun run = runInMemory(problemText(1, "2\nG 0 2 0\nP 1 0 0\n"), {"/d/datos.txt"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.console, "");
  EXPECT_EQ(count(run.report, principalHeading), 1u);
  EXPECT_EQ(count(run.report, "Caso "), 2u);
  EXPECT_EQ(count(run.report, " ESFUERZOS     PRINCIPALES ORDENADOS"), 1u);
  EXPECT_EQ(count(run.report, elasticHeading), 0u);
}

// The constants follow the first pass, the second pass the elastic block,
// named for the converted tensor, with the same directions.
TEST(RunReport, ConvertingKindsRunASecondPassOverTheConvertedTensor) {
  const std::string constants = "E nu\n200 0.25\n";
  const MemoryRun stress = runInMemory(problemText(3, "1\nG 1 0 0\n", constants), {"/d/datos.txt"});
  EXPECT_EQ(stress.status, 0);
  EXPECT_EQ(count(stress.report, principalHeading), 2u);
  EXPECT_EQ(count(stress.report, "Caso "), 2u);
  EXPECT_LT(at(stress.report, " ESFUERZOS     PRINCIPALES"), at(stress.report, elasticHeading));
  EXPECT_LT(at(stress.report, elasticHeading), at(stress.report, " DEFORMACIONES PRINCIPALES"));

  const MemoryRun strain = runInMemory(problemText(4, "0\n", constants), {"/d/datos.txt"});
  EXPECT_EQ(strain.status, 0);
  EXPECT_EQ(count(strain.report, principalHeading), 2u);
  EXPECT_LT(at(strain.report, " DEFORMACIONES PRINCIPALES"), at(strain.report, elasticHeading));
  EXPECT_LT(at(strain.report, elasticHeading), at(strain.report, " ESFUERZOS     PRINCIPALES"));
}

TEST(RunReport, ConstantsAreOnlyReadOnceTheFirstPassIsWritten) {
  // One record after the entries: the skip takes it and E meets the end.
  const MemoryRun run = runInMemory(problemText(3, "1\nG 1 0 0\n", "200 0.25\n"), {"/d/datos.txt"});
  EXPECT_EQ(run.status, 24);
  EXPECT_EQ(count(run.report, principalHeading), 1u);
  EXPECT_EQ(count(run.report, "Caso "), 1u);
  EXPECT_EQ(count(run.report, elasticHeading), 0u);
  ASSERT_TRUE(run.readFailure.has_value());
  EXPECT_EQ(run.readFailure->item, ProblemItem::ElasticConstants);
  EXPECT_EQ(run.readFailure->failure.record, 16);
}

TEST(RunReport, NoDirectionsForACountOfZeroOrLess) {
  const MemoryRun run = runInMemory(problemText(2, "-2\n"), {"/d/datos.txt"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.report.substr(0, run.report.find(principalHeading) - 3),
            " VERSI\xD3N DEL D\xCD"
            "A:03/06/2025   \r\n"
            " RESOLVIENDO PARA EL TENSOR  DEFORMACIONES\r\n"
            "        2.00000000        0.00000000        0.00000000\r\n"
            "        0.00000000        1.00000000        0.00000000\r\n"
            "        0.00000000        0.00000000        1.00000000\r\n");
  EXPECT_EQ(count(run.report, "Caso "), 0u);
}

TEST(RunReport, EveryEntryIsEchoedBeforeTheFirstPass) {
  const MemoryRun run = runInMemory(problemText(1, "2\ng 1 0 0\nG 0 0 3\n"), {"/d/datos.txt"});
  EXPECT_EQ(run.status, 0);
  const std::string echo =
      " SE RESUELVE PARA EL VECTOR NORMAL AL PLANO, n:\r\n"
      "  1.000000  i\r\n  0.000000  j\r\n  0.000000  k\r\n\r\n"
      " RESPECTO A TENSOR GENERAL\r\n"
      " SE RESUELVE PARA EL VECTOR NORMAL AL PLANO, n:\r\n"
      "  0.000000  i\r\n  0.000000  j\r\n  1.000000  k\r\n\r\n";
  const std::size_t pass = at(run.report, principalHeading);
  ASSERT_NE(pass, std::string::npos);
  // A free-form empty record and the heading's record open the block.
  const std::string beforePass = run.report.substr(0, pass - 3);
  ASSERT_GE(beforePass.size(), echo.size());
  EXPECT_EQ(beforePass.substr(beforePass.size() - echo.size()), echo);
}

TEST(RunReport, AFailedReadKeepsTheRecordsWrittenBefore) {
  const MemoryRun run = runInMemory(problemText(1, "2\nG 1 0 0\n"), {"/d/datos.txt"});
  EXPECT_EQ(run.status, 24);
  EXPECT_EQ(count(run.report, principalHeading), 0u);
  EXPECT_TRUE(run.report.ends_with("  0.000000  k\r\n\r\n"));
  ASSERT_TRUE(run.readFailure.has_value());
  EXPECT_EQ(run.readFailure->item, ProblemItem::Direction);
  EXPECT_EQ(run.readFailure->direction, 2);
  EXPECT_EQ(run.readFailure->failure.record, 15);
  EXPECT_EQ(run.readFailure->failure.fileName, "/d/datos.txt");
}

}  // namespace
}  // namespace tensor3d
