/*
 * Checks that RecordReader splits bytes into records at LF or CR LF and keeps a lone CR as data.
 * Each case is read once from a real file through HandleByteSource and once for each piece size
 * TextRecords hands its bytes out in, so a line end split across two of the reader's blocks gets
 * exercised. recordsOf drives the reader in the order it expects: nextRecord, then atRecordEnd,
 * current and advance. Other tests check that nextRecord passes over the unread rest of a record,
 * however long it is.
 */
#include "textio/record_reader.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.hpp"
#include "tests/support/memory_streams.hpp"
#include "tests/support/temp_directory.hpp"
#include "textio/handle_byte_source.hpp"

namespace tensor3d {
namespace {

// Every record, byte by byte; the reader must stay ended afterwards.
std::vector<std::string> recordsOf(RecordReader& records) {
  std::vector<std::string> found;
  while (records.nextRecord()) {
    std::string& record = found.emplace_back();
    while (!records.atRecordEnd()) {
      record += records.current();
      records.advance();
    }
  }
  EXPECT_FALSE(records.nextRecord()) << "a reader at its end yields nothing more";
  return found;
}

std::vector<std::string> recordsOfFile(const std::string& bytes) {
  testing::TempDirectory directory;
  const platform::OpenResult file =
      platform::openForReading(directory.write("records.txt", bytes).string());
  EXPECT_EQ(file.failure, platform::OpenFailure::None);
  HandleByteSource source(file.handle);
  RecordReader records(source);
  std::vector<std::string> found = recordsOf(records);
  // The file is closed here, while the temporary directory holding it still exists; the directory
  // goes only when the function returns.
  EXPECT_TRUE(platform::closeFile(file.handle));
  return found;
}

struct RecordsCase {
  const char* description;
  std::string bytes;
  std::vector<std::string> records;
};

// Pieces of one byte, of sizes that put a line end across two blocks, of a
// whole block, and all at once.
constexpr std::size_t pieceSizes[] = {1, 7, RecordReader::blockSize - 1, RecordReader::blockSize,
                                      SIZE_MAX};

TEST(RecordReader, SplitsRecordsAtTheirLineEndsHoweverTheInputArrives) {
  const std::string block(RecordReader::blockSize, 'b');
  const std::string longLine =
      std::string(RecordReader::blockSize - 1, 'a') + std::string(3 * RecordReader::blockSize, 'c');
  // A last line end opens no empty record after it, so "x\n\n" gives "x" and one empty record. A
  // CR ends a line only when an LF follows it. The block cases start with blockSize - 1 bytes, so
  // the CR is the first block's last byte and the reader has to see the next block before
  // deciding.
  const RecordsCase cases[] = {
      {"empty input", "", {}},
      {"CR LF ends", "uno\r\ndos\r\n", {"uno", "dos"}},
      {"LF ends", "uno\ndos\n", {"uno", "dos"}},
      {"mixed ends", "uno\r\ndos\ntres\r\n", {"uno", "dos", "tres"}},
      {"last line without its end", "uno\r\ndos", {"uno", "dos"}},
      {"empty lines", "\r\n\n\r\nx\n\n", {"", "", "", "x", ""}},
      {"a CR inside a line stays", "a\rb\r\n", {"a\rb"}},
      {"a CR before another CR stays", "a\r\r\nb", {"a\r", "b"}},
      {"a CR at the very end stays", "a\r", {"a\r"}},
      {"bytes pass unchanged",
       std::string("\xC1\xD3\0\xFF\n", 5),
       {std::string("\xC1\xD3\0\xFF", 4)}},
      {"a line longer than the block", longLine + "\r\nfin\r\n", {longLine, "fin"}},
      {"CR and LF on both sides of a block's end",
       std::string(RecordReader::blockSize - 1, 'b') + "\r\nfin",
       {std::string(RecordReader::blockSize - 1, 'b'), "fin"}},
      {"a CR alone at a block's end",
       std::string(RecordReader::blockSize - 1, 'b') + "\rfin\n",
       {std::string(RecordReader::blockSize - 1, 'b') + "\rfin"}},
      {"line end just past a full block", block + "\n", {block}},
  };
  for (const RecordsCase& test : cases) {
    EXPECT_EQ(recordsOfFile(test.bytes), test.records) << test.description << ", from a file";
    for (const std::size_t piece : pieceSizes) {
      testing::TextRecords records(test.bytes, piece);
      EXPECT_EQ(recordsOf(records), test.records) << test.description << ", pieces of " << piece;
    }
  }
}

TEST(RecordReader, NextRecordPassesOverWhatIsLeftOfTheCurrentOne) {
  for (const std::size_t piece : pieceSizes) {
    // One advance leaves the reader at 'b'. The next call skips "bc" and its CR LF to reach the
    // empty record, and the last call passes over "xyz" to the end.
    testing::TextRecords records("abc\r\n\r\nxyz", piece);
    ASSERT_TRUE(records.nextRecord());
    records.advance();
    ASSERT_TRUE(records.nextRecord()) << "the empty record";
    EXPECT_TRUE(records.atRecordEnd());
    ASSERT_TRUE(records.nextRecord());
    ASSERT_FALSE(records.atRecordEnd());
    EXPECT_EQ(records.current(), 'x');
    EXPECT_FALSE(records.nextRecord());
  }
}

// Hands out blanks without ever holding more than the piece asked for, then
// one short record.
class BlanksThenRecord final : public ByteSource {
 public:
  explicit BlanksThenRecord(std::uint64_t blanks) : blanks_(blanks) {}
  std::size_t readSome(char* buffer, std::size_t size) override {
    if (blanks_ > 0) {
      // blanks_ is 64 bits and may exceed what size_t holds on a 32-bit build, so it is compared
      // before being narrowed.
      const std::size_t count = blanks_ < size ? static_cast<std::size_t>(blanks_) : size;
      std::memset(buffer, ' ', count);
      blanks_ -= count;
      return count;
    }
    const std::size_t count = std::min(size, tail_.size());
    tail_.copy(buffer, count);
    tail_.remove_prefix(count);
    return count;
  }

 private:
  std::uint64_t blanks_;
  std::string_view tail_ = "\nfin\n";
};

TEST(RecordReader, PassesOverARecordFarLongerThanAnythingItHolds) {
  // 2^30 blanks form one record. The second nextRecord must pass over all of them, refilling its
  // block again and again, before it reaches "fin".
  BlanksThenRecord source(std::uint64_t{1} << 30);
  RecordReader records(source);
  ASSERT_TRUE(records.nextRecord());
  ASSERT_TRUE(records.nextRecord());
  std::string last;
  while (!records.atRecordEnd()) {
    last += records.current();
    records.advance();
  }
  EXPECT_EQ(last, "fin");
}

}  // namespace
}  // namespace tensor3d
