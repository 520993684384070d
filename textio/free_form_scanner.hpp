// One free-form read's walk over the input records: finds, record by record,
// the values, null values and the slash that the read's items take.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "textio/record_reader.hpp"
#include "textio/termination.hpp"

namespace tensor3d {

class FreeFormScanner {
 public:
  // Values longer than this end the run with a syntax error as soon as the
  // byte after the longest one is met, so no value is ever held whole.
  static constexpr std::size_t longestValue = 2048;

  enum class Kind { Value, Null, Slash };
  struct Found {
    Kind kind;
    std::uint32_t count;  // how many items take it (a repeat count)
  };

  FreeFormScanner(RecordReader& records, int unitNumber, std::string_view streamName);

  // Moves to the start of the next record; every read begins there. The run
  // ends at the end of the input.
  void startRecord();

  // Finds what the next item takes. Blanks, tabs and record ends (so empty
  // records) are passed over; the end of the input ends the run.
  Found next();

  // The bytes of the last value found, quotes removed from a quoted text.
  [[nodiscard]] std::string_view value() const { return {value_.data(), length_}; }
  [[nodiscard]] bool quoted() const { return quoted_; }

  // Ends the run with `number`, naming this stream.
  [[noreturn]] void fail(ErrorNumber number) const;

 private:
  bool atValueEnd();
  std::uint32_t repeatCount() const;
  void append(char c);
  void takeDigits();
  void scanQuoted();
  void scanUnquoted();

  RecordReader& records_;
  int unitNumber_;
  std::string_view streamName_;
  // A value (or a repeated null) was taken and its separator not yet passed,
  // so that a comma now separates rather than encloses a null value.
  bool afterValue_ = false;
  // Left uninitialised: only the first length_ bytes are ever read.
  std::array<char, longestValue> value_;
  std::size_t length_ = 0;
  bool quoted_ = false;
};

}  // namespace tensor3d
