// The doubts about a data file name the line they stand on, however the
// reads spread over the records, and only lines that values came from count
// for a decimal comma.
#include "problem/data_file_doubts.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "problem/decimal_comma_watch.hpp"
#include "tests/support/memory_streams.hpp"

namespace tensor3d {
namespace {

struct Read {
  ProblemData problem;
  std::vector<CommaNumber> commaNumbers;
};

// The whole problem read from `text` through the watch, in pieces of `piece`
// bytes.
Read readText(const std::string& text, std::size_t piece = 7) {
  testing::TextBytes bytes(text, piece);
  DecimalCommaWatch watch(bytes);
  RecordReader records(watch);
  ProblemDataReader reader(records, "/datos.txt");
  Read read;
  EXPECT_FALSE(readProblem(reader, read.problem).has_value());
  read.commaNumbers = watch.numbers();
  return read;
}

std::vector<DataFileDoubt> doubtsOf(const std::string& text) {
  const Read read = readText(text);
  return dataFileDoubts(read.problem, read.commaNumbers);
}

const std::string titles = "t1, 1,5\n2,5\n\n\n\n";

TEST(DataFileDoubts, ASoundProblemRaisesNone) {
  EXPECT_TRUE(
      doubtsOf(titles + "3\nu\nMPa\nt\n1 2 3\n2 4 5\n3 5 6\n2\nG 1 0 0\nP 0 1 0\nc\n200000 0.3\n")
          .empty());
}

TEST(DataFileDoubts, DecimalCommasCountOnlyWhereValuesWereRead) {
  // Titles, the units and the free text between the items may hold "1,5".
  const std::vector<DataFileDoubt> doubts =
      doubtsOf(titles + "1\nu 1,5\nk,2\nt 3,4\n80,5 30,0 -20,0\n5 4 3\n30 3 1,5E2\n0\n");
  std::vector<std::int64_t> lines;
  for (const DataFileDoubt& doubt : doubts) {
    if (doubt.kind == DoubtKind::DecimalComma) lines.push_back(doubt.line);
  }
  EXPECT_EQ(lines, (std::vector<std::int64_t>{10, 12}));
}

// The number a doubt quotes is the first one of its line written with a
// decimal comma, whole as typed and no more, however the bytes arrive.
TEST(DataFileDoubts, ADecimalCommaQuotesTheNumberAsTyped) {
  struct Quoted {
    const char* row;
    const char* number;
  };
  // Each row reads as three values.
  for (const auto& [row, number] : {Quoted{"-2,5e-3 4", "-2,5e-3"}, Quoted{"1,5,3", "1,5"},
                                    Quoted{"9 0,25", "0,25"}, Quoted{"2,1E6 3,4", "2,1E6"}}) {
    for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{64}}) {
      const Read read = readText(titles + "1\nu\nMPa\nt\n" + row + "\n0 0 0\n0 0 0\n0\n", piece);
      const std::vector<DataFileDoubt> doubts = dataFileDoubts(read.problem, read.commaNumbers);
      ASSERT_FALSE(doubts.empty()) << row;
      EXPECT_EQ(doubts[0].kind, DoubtKind::DecimalComma) << row;
      EXPECT_EQ(doubts[0].line, 10) << row;
      EXPECT_EQ(doubts[0].number, number) << row << ", pieces of " << piece;
    }
  }
}

TEST(DataFileDoubts, AReadSpreadOverRecordsNamesItsLines) {
  // The first row's values run over lines 10 and 11; the rows after it
  // start a line later.
  const Read read = readText(titles + "1\nu\nMPa\nt\n1 7\n3\n7 4 5\n3 5 6\n0\n");
  EXPECT_EQ(read.problem.records.rows[0].first, 10);
  EXPECT_EQ(read.problem.records.rows[0].last, 11);
  EXPECT_EQ(read.problem.records.rows[1].first, 12);
  const std::vector<DataFileDoubt> doubts = dataFileDoubts(read.problem, read.commaNumbers);
  ASSERT_EQ(doubts.size(), 0u);
}

TEST(DataFileDoubts, AsymmetricPairsFramesAndElasticConstants) {
  const std::vector<DataFileDoubt> doubts = doubtsOf(
      titles + "4\nu\nMPa\nt\n1 2 3\n9 4 5\n3 5 6\n3\ng 1 0 0\nG 0 1 0\nX 0 0 1\nc\n-2 0.5\n");
  ASSERT_EQ(doubts.size(), 5u);
  EXPECT_EQ(doubts[0].kind, DoubtKind::TensorNotSymmetric);
  EXPECT_EQ(doubts[0].line, 10);
  EXPECT_EQ(doubts[0].otherLine, 11);
  EXPECT_EQ(doubts[0].value, 2.0f);
  EXPECT_EQ(doubts[0].otherValue, 9.0f);
  EXPECT_EQ(doubts[1].kind, DoubtKind::FrameNotGOrP);
  EXPECT_EQ(doubts[1].line, 14);
  EXPECT_EQ(doubts[1].direction, 1);
  EXPECT_EQ(doubts[2].direction, 3);
  EXPECT_EQ(doubts[2].line, 16);
  EXPECT_EQ(doubts[3].kind, DoubtKind::ModulusNotPositive);
  EXPECT_EQ(doubts[3].line, 18);
  EXPECT_EQ(doubts[4].kind, DoubtKind::PoissonOutOfRange);
  EXPECT_EQ(doubts[4].value, 0.5f);
}

TEST(DataFileDoubts, PoissonRatioBounds) {
  const auto poissonDoubts = [](const std::string& nu) {
    std::size_t count = 0;
    for (const DataFileDoubt& doubt :
         doubtsOf(titles + "3\nu\nMPa\nt\n1 0 0\n0 1 0\n0 0 1\n0\nc\n1 " + nu + "\n")) {
      count += doubt.kind == DoubtKind::PoissonOutOfRange ? 1 : 0;
    }
    return count;
  };
  EXPECT_EQ(poissonDoubts("0.4999999"), 0);
  EXPECT_EQ(poissonDoubts("-0.9999999"), 0);
  EXPECT_EQ(poissonDoubts("0.5"), 1);
  EXPECT_EQ(poissonDoubts("-1"), 1);
  EXPECT_EQ(poissonDoubts("NaN"), 1);
}

}  // namespace
}  // namespace tensor3d
