/*
 * Checks the bytes RecordWriter writes for both kinds of statement. writeFreeForm puts items into
 * records of at most 80 bytes, each ended by CR LF. A text opening a record follows one blank, a
 * real takes 15 positions and an integer 12, and a text after a number gets one separating blank.
 * An item that no longer fits starts the next record. writeWithLayout takes one item per field
 * descriptor and stops at the layout's end or at the first field left without an item.
 */
#include "textio/record_writer.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/support/memory_streams.hpp"

namespace tensor3d {
namespace {

class RecordWriterTest : public ::testing::Test {
 protected:
  testing::MemorySink sink;
  // sink is declared first, so it already exists when the writer is built on it.
  RecordWriter writer{sink};
};

// The free-form real field: three blanks, the value with six decimals, four blanks.
const std::string real1 = "   1.000000    ";
const std::string real2 = "   2.000000    ";
const std::string text50(50, 'A');
const std::string text40(40, 'B');

// The record of a free-form statement that begins with a text.
std::string textRecord(std::string_view text) {
  std::string record(1, ' ');
  record.append(text);
  record.append("\r\n");
  return record;
}

TEST_F(RecordWriterTest, HeaderTextsAbutAfterTheLeadingBlank) {
  // The literal is split after \xCD because a hex escape takes every hex digit that follows it, so
  // "\xCDA" would be a single escape.
  writer.writeFreeForm({std::string_view("VERSI\xD3N DEL D\xCD"
                                         "A:"),
                        std::string_view("03/06/2025   ")});
  EXPECT_EQ(sink.bytes(),
            " VERSI\xD3N DEL D\xCD"
            "A:03/06/2025   \r\n");
}

TEST_F(RecordWriterTest, FreeFormRecordsLaidOutByItemKind) {
  // " ABCDEFGHI" plus four reals reaches 70, so the 12-position integer would end at 82 and moves
  // on. " ABCD" plus five reals fills exactly 80. " ABC" plus five reals ends at 79, so its
  // separating blank still fits and only "XY" moves on.
  const struct {
    const char* name;
    std::vector<OutputItem> items;
    std::string expected;
  } cases[] = {
      {"no items", {}, " \r\n"},
      {"prompt",
       {std::string_view("ARCHIVO DE DATOS DE ENTRADA")},
       " ARCHIVO DE DATOS DE ENTRADA\r\n"},
      {"real alone", {2.0f}, real2 + "\r\n"},
      {"text after real",
       {std::string_view("SIGMA n="), 1.0f, std::string_view("(")},
       " SIGMA n=   1.000000     (\r\n"},
      {"integer", {std::int32_t{-42}}, "         -42\r\n"},
      {"text, integer, text",
       {std::string_view("Caso"), std::int32_t{7}, std::string_view("x")},
       " Caso           7 x\r\n"},
      {"five reals fit",
       {1.0f, 1.0f, 1.0f, 1.0f, 1.0f},
       real1 + real1 + real1 + real1 + real1 + "\r\n"},
      {"sixth real starts a record",
       {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 2.0f},
       real1 + real1 + real1 + real1 + real1 + "\r\n" + real2 + "\r\n"},
      {"integer after reals needs its 12 positions",
       {std::string_view("ABCDEFGHI"), 1.0f, 1.0f, 1.0f, 1.0f, std::int32_t{3}},
       " ABCDEFGHI" + real1 + real1 + real1 + real1 + "\r\n           3\r\n"},
      {"number fills column 80, text moves on",
       {std::string_view("ABCD"), 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, std::string_view("X")},
       " ABCD" + real1 + real1 + real1 + real1 + real1 + "\r\n X\r\n"},
      {"separating blank stays behind a text that moves on",
       {std::string_view("ABC"), 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, std::string_view("XY")},
       " ABC" + real1 + real1 + real1 + real1 + real1 + " \r\n XY\r\n"},
      {"text after text that does not fit",
       {std::string_view(text50), std::string_view(text40)},
       textRecord(text50) + textRecord(text40)},
  };
  for (const auto& c : cases) {
    // A fresh sink and writer per case keep one case's records out of the next.
    testing::MemorySink caseSink;
    RecordWriter(caseSink).writeFreeForm(c.items);
    EXPECT_EQ(caseSink.bytes(), c.expected) << c.name;
  }
}

TEST_F(RecordWriterTest, TextsOfEightyBytesOrMoreAreSplitAfterTheLeadingBlank) {
  // Alone, a text gets 79 bytes after its blank: 80 splits as 79 and 1, and 200 as 79, 79 and 42.
  const std::string text(200, 'T');
  const std::string_view full(text);
  const struct {
    std::size_t length;
    std::string expected;
  } cases[] = {
      {79, textRecord(full.substr(0, 79))},
      {80, textRecord(full.substr(0, 79)) + textRecord("T")},
      {200, textRecord(full.substr(0, 79)) + textRecord(full.substr(0, 79)) +
                textRecord(full.substr(0, 42))},
  };
  for (const auto& c : cases) {
    testing::MemorySink caseSink;
    RecordWriter(caseSink).writeFreeForm({full.substr(0, c.length)});
    EXPECT_EQ(caseSink.bytes(), c.expected) << c.length << " bytes";
  }
}

TEST_F(RecordWriterTest, LongTextAfterANumberStartsItsOwnRecords) {
  const std::string text = std::string(79, 'L') + "MN";
  // After 15 positions and a blank, the 81-byte text cannot fit. It starts new records, and real2
  // follows "MN" with no blank.
  writer.writeFreeForm({1.0f, std::string_view(text), 2.0f});
  EXPECT_EQ(sink.bytes(), real1 + " \r\n " + std::string(79, 'L') + "\r\n MN" + real2 + "\r\n");
}

TEST_F(RecordWriterTest, StatementsNeverShareARecord) {
  writer.writeFreeForm({1.0f});
  writer.writeFreeForm({std::string_view("i")});
  writer.writeFreeForm({});
  EXPECT_EQ(sink.bytes(), real1 + "\r\n i\r\n \r\n");
}

constexpr std::array directionLayout{layout::group(3, 3), layout::fixed(10, 6), layout::text(3),
                                     layout::recordBreak()};

TEST_F(RecordWriterTest, LayoutEndingWithRecordBreakWritesAnEmptyRecord) {
  // Each pass of the group writes a number, a three-wide text and a record break. Texts are padded
  // on the left, so "i" becomes "  i", and -0.0f shows no sign.
  writer.writeWithLayout(directionLayout, {0.6f, std::string_view("i"), -0.8f,
                                           std::string_view("j"), -0.0f, std::string_view("k")});
  EXPECT_EQ(sink.bytes(), "  0.600000  i\r\n -0.800000  j\r\n  0.000000  k\r\n\r\n");
}

TEST_F(RecordWriterTest, LayoutWithoutItemsRunsUpToItsEnd) {
  constexpr std::array singular{layout::recordBreak(), layout::literal(" LA MATRIZ ES SINGULAR")};
  writer.writeWithLayout(singular, {});
  EXPECT_EQ(sink.bytes(), "\r\n LA MATRIZ ES SINGULAR\r\n");
}

TEST_F(RecordWriterTest, LayoutStopsAtTheFirstFieldWithoutAnItem) {
  constexpr std::array fields{layout::text(3), layout::literal("="), layout::recordBreak(),
                              layout::fixed(10, 2), layout::literal("!")};
  // After " ab=" and the break, fixed(10, 2) finds no item left, so writing stops and the empty
  // record the break opened is ended.
  writer.writeWithLayout(fields, {std::string_view("ab")});
  EXPECT_EQ(sink.bytes(), " ab=\r\n\r\n");
}

TEST_F(RecordWriterTest, LayoutRecordsOfTheReport) {
  constexpr std::array caseLayout{layout::text(5), layout::integer(5)};
  constexpr std::array polynomial{layout::text(5), layout::exponent(15, 8),
                                  layout::text(6), layout::exponent(15, 8),
                                  layout::text(4), layout::exponent(15, 8)};
  constexpr std::array angles{layout::fixed(12, 4), layout::text(1),  layout::text(8),
                              layout::text(1),      layout::text(17), layout::fixed(10, 2, 3)};
  constexpr std::array tensorRow{layout::fixed(18, 8, 3)};

  writer.writeWithLayout(caseLayout, {std::string_view("Caso "), std::int32_t{12}});
  writer.writeWithLayout(polynomial, {std::string_view("-S^3+"), 1.0f, std::string_view(" S^2 +"),
                                      -2.0f, std::string_view(" S +"), 0.0f});
  // "MPa       " is cut to eight bytes. The fixed field with a third argument takes three items in
  // turn. 1.0E9 with two decimals needs 13 positions, so the 10 are filled with asterisks.
  writer.writeWithLayout(
      angles, {125.5f, std::string_view("("), std::string_view("MPa       "), std::string_view(")"),
               std::string_view(" EN LA DIRECCION"), 45.0f, 90.0f, 1.0E9f});
  writer.writeWithLayout(tensorRow, {1.0f, -0.5f, 2.0f});
  EXPECT_EQ(sink.bytes(),
            "Caso    12\r\n"
            "-S^3+ 0.10000000E+01 S^2 +-0.20000000E+01 S + 0.00000000E+00\r\n"
            "    125.5000(MPa     )  EN LA DIRECCION     45.00     90.00**********\r\n"
            "        1.00000000       -0.50000000        2.00000000\r\n");
}

TEST(RecordWriterDeathTest, LayoutWithItemsLeftOverIsAProgrammingError) {
  testing::MemorySink sink;
  RecordWriter writer(sink);
  constexpr std::array one{layout::integer(5)};
  // EXPECT_DEBUG_DEATH expects the crash only in debug builds; otherwise the call simply runs.
  EXPECT_DEBUG_DEATH(writer.writeWithLayout(one, {std::int32_t{1}, std::int32_t{2}}), "");
}

}  // namespace
}  // namespace tensor3d
