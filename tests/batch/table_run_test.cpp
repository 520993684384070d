// A whole table through the threaded run: the same bytes as one thread
// gives, rows in the table's order across many blocks (quoted line ends
// included), the failed rows counted and named by their number, and a sink
// that refuses bytes stops the run.
#include "batch/table_run.hpp"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <variant>

#include "batch/block_reader.hpp"
#include "batch/row_error_texts.hpp"
#include "tests/support/memory_streams.hpp"

namespace tensor3d::batch {
namespace {

class StringSink final : public TableSink {
 public:
  explicit StringSink(std::size_t limit = std::string::npos) : limit_(limit) {}
  bool write(std::string_view bytes) override {
    if (text.size() + bytes.size() > limit_) return false;
    text += bytes;
    return true;
  }
  std::string text;

 private:
  std::size_t limit_;
};

class NoProgress final : public TableProgress {
 public:
  void advanced(std::uint64_t rows, std::uint64_t bytesRead) override {
    EXPECT_GE(rows, lastRows);
    lastRows = rows;
    lastBytes = bytesRead;
  }
  std::uint64_t lastRows = 0;
  std::uint64_t lastBytes = 0;
};

// Rows enough for several blocks (with 100 000 rows); every 1000th cannot be read, every 7th has
// an identifier in quotes across a line end.
std::string bigTable(int rows) {
  std::string table = "id,sxx,syy,szz,sxy,syz,sxz\n";
  for (int i = 1; i <= rows; ++i) {
    const std::string n = std::to_string(i);
    table += i % 7 == 0 ? "\"fila\n" + n + "\"" : n;
    table += i % 1000 == 0 ? ",x," : "," + n + ".5,";
    table += "-" + n + ",0.25,1e-3," + std::to_string(i % 13) + ",-7\n";
  }
  return table;
}

struct TableRunResult {
  std::string output;
  TableOutcome outcome;
  std::uint64_t bytesRead = 0;
};

TableRunResult runOn(const std::string& table, unsigned threads, std::size_t piece,
                     std::size_t sinkLimit = std::string::npos) {
  testing::TextBytes input(table, piece);
  auto start = readTableStart(input, {});
  EXPECT_TRUE(start.has_value());
  const std::vector<std::string_view> header(start->header.begin(), start->header.end());
  TableSettings settings;
  settings.dialect = start->dialect;
  settings.columns = std::get<ColumnPlan>(findColumns(header, {}));
  StringSink sink(sinkLimit);
  NoProgress progress;
  TableRunResult run;
  run.outcome = runTable(std::move(*start), input, settings, sink, threads, progress);
  run.output = std::move(sink.text);
  run.bytesRead = progress.lastBytes;
  return run;
}

TEST(TableRun, ThreadsGiveTheBytesOfOneThreadInTheTablesOrder) {
  const int rows = 100000;
  const std::string table = bigTable(rows);
  ASSERT_GT(table.size(), 3 * blockBytes);
  const TableRunResult single = runOn(table, 1, 65536);
  const TableRunResult threaded = runOn(table, 3, 4096);
  EXPECT_EQ(threaded.output, single.output);
  EXPECT_EQ(single.outcome.summary.rows, static_cast<std::uint64_t>(rows));
  EXPECT_EQ(single.outcome.summary.failedRows, static_cast<std::uint64_t>(rows / 1000));
  EXPECT_EQ(threaded.bytesRead, table.size());
  // The von Mises histogram counts every analysed row, whatever the blocks.
  EXPECT_EQ(threaded.outcome.summary.vonMises.counts(), single.outcome.summary.vonMises.counts());
  const auto& counts = single.outcome.summary.vonMises.counts();
  EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), std::uint64_t{0}),
            static_cast<std::uint64_t>(rows - rows / 1000));
  ASSERT_EQ(threaded.outcome.summary.firstFailures.size(), namedFailures);
  for (std::size_t k = 0; k < namedFailures; ++k) {
    EXPECT_EQ(threaded.outcome.summary.firstFailures[k].row, 1000 * (k + 1));
    EXPECT_EQ(threaded.outcome.summary.firstFailures[k].reason, "sxx: no es un numero");
  }
  // Each result row carries its row's identifier, in order.
  std::size_t position = threaded.output.find('\n') + 1;
  for (int i = 1; i <= rows; ++i) {
    const std::string id = i % 7 == 0 ? "\"fila\n" + std::to_string(i) + "\"" : std::to_string(i);
    ASSERT_EQ(threaded.output.compare(position, id.size() + 1, id + ","), 0) << "row " << i;
    position = threaded.output.find('\n', position + id.size()) + 1;
  }
  EXPECT_EQ(position, threaded.output.size());
}

TEST(TableRun, ARefusingSinkStopsTheRun) {
  const std::string table = bigTable(60000);
  for (const unsigned threads : {1U, 2U}) {
    const TableRunResult run = runOn(table, threads, 65536, 2 * blockBytes);
    EXPECT_FALSE(run.outcome.written);
    EXPECT_LT(run.outcome.summary.rows, 60000U);
  }
}

// Every row of the table is one row of the results, whatever it holds: a
// row longer than the longest row is one row in error, whose tail is no row
// of its own, and a quote that never closes takes its own row alone.
TEST(TableRun, EveryRowIsOneRowOfTheResults) {
  std::string table = "id,nota,sxx,syy,szz,sxy,syz,sxz\n";
  table += "A,x,1,2,3,0,0,0\n";
  table += "B," + std::string(longestRow, 'y') + "FAKE,9,9,9,9,9,9,9\n";
  table += "C,\"" + std::string(longestRow, 'y') + "\",1,2,3,0,0,0\n";
  table += "E,x,1,2,3,0,0,0\n";
  table += "\"F,x,1,2,3,0,0,0\n";
  table += "G,x,1,2,3,0,0,0\n";
  table += "H,x,1,2,3,0,0,0";
  for (const unsigned threads : {1U, 2U}) {
    for (const std::size_t piece : {std::size_t{65536}, blockBytes + 1}) {
      const TableRunResult run = runOn(table, threads, piece);
      EXPECT_EQ(run.outcome.summary.rows, 7U);
      EXPECT_EQ(run.outcome.summary.failedRows, 3U);
      EXPECT_EQ(run.bytesRead, table.size());
      const std::string tooLong = "la fila pasa de " + std::to_string(longestRow) + " bytes";
      const std::string noResults = ",,,,,,,";
      EXPECT_EQ(run.output,
                "id,s1,s2,s3,tau_max,von_mises,tresca,error\n"
                "A,3,2,1,1,1.7320508075688772,2,\n" +
                    noResults + tooLong + "\n" + noResults + tooLong +
                    "\n"
                    "E,3,2,1,1,1.7320508075688772,2,\n"
                    "\"\"\"F,x,1,2,3,0,0,0\"" +
                    noResults + "comillas sin cerrar\n" +
                    "G,3,2,1,1,1.7320508075688772,2,\n"
                    "H,3,2,1,1,1.7320508075688772,2,\n");
      ASSERT_EQ(run.outcome.summary.firstFailures.size(), 3U);
      EXPECT_EQ(run.outcome.summary.firstFailures[0].row, 2U);
      EXPECT_EQ(run.outcome.summary.firstFailures[1].row, 3U);
      EXPECT_EQ(run.outcome.summary.firstFailures[2].row, 5U);
    }
  }
}

TEST(TableRun, TheLastRowNeedsNoLineEnd) {
  const TableRunResult run = runOn("sxx,syy,szz,sxy,syz,sxz\r\n1,2,3,0,0,0\r\n4,5,6,0,0,0", 2, 3);
  EXPECT_EQ(run.outcome.summary.rows, 2U);
  EXPECT_EQ(run.output,
            "s1,s2,s3,tau_max,von_mises,tresca,error\r\n"
            "3,2,1,1,1.7320508075688772,2,\r\n"
            "6,5,4,1,1.7320508075688772,2,\r\n");
}

}  // namespace
}  // namespace tensor3d::batch
