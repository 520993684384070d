#include "batch/table_fields.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch/row_limits.hpp"

namespace tensor3d::batch {
namespace {

std::vector<std::string> split(std::string_view row, Separator separator) {
  std::vector<std::string_view> fields;
  splitFields(row, separator, fields);
  return {fields.begin(), fields.end()};
}

TEST(TableFields, SeparatorsInsideQuotesDoNotSplit) {
  using V = std::vector<std::string>;
  EXPECT_EQ(split("a,b,,c", Separator::comma), (V{"a", "b", "", "c"}));
  EXPECT_EQ(split("\"a,b\",\"x\"\"y\",1", Separator::comma), (V{"\"a,b\"", "\"x\"\"y\"", "1"}));
  EXPECT_EQ(split("1;2,5;\"3;4\"", Separator::semicolon), (V{"1", "2,5", "\"3;4\""}));
  EXPECT_EQ(split("a\t\tb", Separator::tab), (V{"a", "", "b"}));
  EXPECT_EQ(split("  a \t b  \"c d\"  ", Separator::blanks), (V{"a", "b", "\"c d\""}));
  EXPECT_EQ(split("   ", Separator::blanks), V{});
  EXPECT_EQ(split("", Separator::comma), V{""});
  EXPECT_EQ(split("a, \"b,c\"", Separator::comma), (V{"a", " \"b,c\""}));
}

TEST(TableFields, AQuoteInsideAFieldIsAnOrdinaryByte) {
  using V = std::vector<std::string>;
  EXPECT_EQ(split("perno 3/4\",1,2", Separator::comma), (V{"perno 3/4\"", "1", "2"}));
  EXPECT_EQ(split("a \"b,c\"", Separator::comma), (V{"a \"b", "c\""}));
  EXPECT_EQ(split("x\"y;\"1;2\"", Separator::semicolon), (V{"x\"y", "\"1;2\""}));
  // After a closed quoted part the field goes on as ordinary bytes.
  EXPECT_EQ(split("\"a\"b\",c", Separator::comma), (V{"\"a\"b\"", "c"}));
  EXPECT_EQ(split("12\" 7", Separator::blanks), (V{"12\"", "7"}));
}

TEST(TableFields, TextLosesQuotesAndSurroundingBlanks) {
  std::string scratch;
  EXPECT_EQ(fieldText(" 12.5 ", scratch), "12.5");
  EXPECT_EQ(fieldText("\"a,b\"", scratch), "a,b");
  EXPECT_EQ(fieldText("\"dice \"\"hola\"\"\"", scratch), "dice \"hola\"");
  EXPECT_EQ(fieldText(" \"x\" ", scratch), "x");
  EXPECT_EQ(fieldText("\"", scratch), "\"");
  EXPECT_EQ(fieldText("", scratch), "");
}

TEST(TableFields, QuotedPartsLeaveTheBytesOutsideThem) {
  EXPECT_EQ(unquotedBytes("id,\"a;b\",c"), "id,,c");
  EXPECT_EQ(unquotedBytes("\"id;sxx;syy\""), "");
  EXPECT_EQ(unquotedBytes("perno 3/4\";x"), "perno 3/4;x");
  EXPECT_EQ(unquotedBytes("\"d \"\"1\"\"\";e"), ";e");
}

struct RowCase {
  std::string bytes;
  bool inputEnds;
  // The row's bytes and how it ended.
  std::string row;
  RowEnding ending;
};

TEST(TableFields, RowsEndAtLineFeedsOutsideQuotedParts) {
  const std::string manyLines(mostQuotedLineEnds, '\n');
  const std::string tooMany(mostQuotedLineEnds + 1, '\n');
  const std::vector<RowCase> cases = {
      {"a,\"b\nc\",d\ne", false, "a,\"b\nc\",d", RowEnding::lineEnd},
      {"perno 3/4\",1\n2,\"3\n", false, "perno 3/4\",1", RowEnding::lineEnd},
      {"x,\"y\nz", false, "x,\"y\nz", RowEnding::incomplete},
      {"x,y", false, "x,y", RowEnding::incomplete},
      {"x,y", true, "x,y", RowEnding::inputEnd},
      // A quote that never closes opens nothing across lines.
      {"x,\"y\nz\nw", true, "x,\"y", RowEnding::unclosedQuote},
      {"x,\"y", true, "x,\"y", RowEnding::unclosedQuote},
      {"\"" + manyLines + "\",1\n2", false, "\"" + manyLines + "\",1", RowEnding::lineEnd},
      {"1,\"a" + tooMany + "\"\n", false, "1,\"a", RowEnding::unclosedQuote},
      // Two quoted fields may hold the most line ends each.
      {"\"" + manyLines + "\",\"" + manyLines + "\"\n", false,
       "\"" + manyLines + "\",\"" + manyLines + "\"", RowEnding::lineEnd},
      // A doubled quote inside a field closes nothing.
      {"\"a\"\"\nb\",c\nd", false, "\"a\"\"\nb\",c", RowEnding::lineEnd},
  };
  for (const RowCase& c : cases) {
    const char* first = c.bytes.data();
    const RowExtent row = rowExtent(first, first + c.bytes.size(), Separator::comma, c.inputEnds);
    EXPECT_EQ(std::string(first, row.end), c.row) << c.bytes.substr(0, 20);
    EXPECT_EQ(row.ending, c.ending) << c.bytes.substr(0, 20);
  }
}

TEST(TableFields, ARowPastTheLongestIsTooLong) {
  const std::string longest(longestRow, 'x');
  const auto extent = [](const std::string& bytes, bool inputEnds) {
    return rowExtent(bytes.data(), bytes.data() + bytes.size(), Separator::comma, inputEnds);
  };
  EXPECT_EQ(extent(longest + "\nz", false).ending, RowEnding::lineEnd);
  EXPECT_EQ(extent(longest, true).ending, RowEnding::inputEnd);
  EXPECT_EQ(extent(longest, false).ending, RowEnding::incomplete);
  const RowExtent over = extent(longest + "y\n", false);
  EXPECT_EQ(over.ending, RowEnding::tooLong);
  EXPECT_EQ(extent(longest + "y", true).ending, RowEnding::tooLong);
  // A quote still open at the longest row ends the row at its first line
  // feed, when it has one.
  const std::string quoted = "1,\"a\nb" + std::string(longestRow, 'c') + "\"\n";
  const RowExtent unclosed = extent(quoted, false);
  EXPECT_EQ(unclosed.ending, RowEnding::unclosedQuote);
  EXPECT_EQ(std::string(quoted.data(), unclosed.end), "1,\"a");
  EXPECT_EQ(extent("1,\"" + std::string(longestRow, 'c') + "\"\n", false).ending,
            RowEnding::tooLong);
}

TEST(TableFields, WholeRowsStopBeforeARowNotYetEnded) {
  const std::string bytes = "a,\"b\nc\",d\ne,f\n\"g\nh";
  EXPECT_EQ(wholeRows(bytes, Separator::comma, false).length, 14U);
  EXPECT_EQ(wholeRows(bytes, Separator::comma, false).next, RowEnding::incomplete);
  // At the input's end the open quote ends its row at its line feed.
  EXPECT_EQ(wholeRows(bytes, Separator::comma, true).length, bytes.size());
  EXPECT_EQ(wholeRows(bytes, Separator::comma, true).next, RowEnding::inputEnd);
  EXPECT_EQ(wholeRows("x,y\nz", Separator::comma, false).length, 4U);
  EXPECT_EQ(wholeRows("x,y", Separator::comma, false).length, 0U);
  EXPECT_EQ(wholeRows("\"x\ny\"", Separator::comma, false).length, 0U);
  EXPECT_EQ(wholeRows("x\"\ny\"\n", Separator::comma, false).length, 6U);
  const std::string over(longestRow + 1, 'x');
  EXPECT_EQ(wholeRows(over, Separator::comma, false).next, RowEnding::tooLong);
  EXPECT_EQ(wholeRows(over + "\nz\n", Separator::comma, false).next, RowEnding::tooLong);
  EXPECT_EQ(wholeRows("1\n" + over, Separator::comma, false).length, 2U);
  // A row too long after others, and ended, is no whole row either.
  const WholeRows afterOthers = wholeRows("1\n" + over + "\n2\n", Separator::comma, false);
  EXPECT_EQ(afterOthers.length, 2U);
  EXPECT_EQ(afterOthers.next, RowEnding::tooLong);
  EXPECT_EQ(wholeRows("\"1\"\n" + over, Separator::comma, false).next, RowEnding::tooLong);
}

}  // namespace
}  // namespace tensor3d::batch
