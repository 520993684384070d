// One free-form read's walk over the input records: finds, record by record,
// the values, null values and the slash that the read's items take.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "textio/io_failure.hpp"
#include "textio/record_reader.hpp"

namespace tensor3d {

class FreeFormScanner {
 public:
  // Values longer than this are a syntax error as soon as the byte after the
  // longest one is met, so no value is ever held whole.
  static constexpr std::size_t longestValue = 2048;

  // Failed: the read cannot go on; failure() tells why.
  enum class Kind { Value, Null, Slash, Failed };
  struct Found {
    Kind kind;
    std::uint32_t count;  // how many items take it (a repeat count)
  };

  FreeFormScanner(RecordReader& records, int unitNumber, std::string_view streamName);

  // Moves to the start of the next record; every read begins there. False
  // at the end of the input (an end-of-file failure).
  [[nodiscard]] bool startRecord();

  // Finds what the next item takes. Blanks, tabs and record ends (so empty
  // records) are passed over; the end of the input is an end-of-file failure.
  Found next();

  // The bytes of the last value found, quotes removed from a quoted text.
  [[nodiscard]] std::string_view value() const { return {value_.data(), length_}; }
  [[nodiscard]] bool quoted() const { return quoted_; }

  // Records the read's failure; the first one recorded is the one told.
  void fail(ErrorNumber number);
  // The facts of the recorded failure, naming this stream and the record
  // where the read stopped.
  [[nodiscard]] IoFailure failure() const;

 private:
  Found failed(ErrorNumber number);
  bool atValueEnd();
  [[nodiscard]] std::uint32_t repeatCount() const;
  [[nodiscard]] bool append(char c);
  [[nodiscard]] bool takeDigits();
  [[nodiscard]] bool scanQuoted();
  [[nodiscard]] bool scanUnquoted();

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
  ErrorNumber error_ = ErrorNumber::EndOfFile;
  bool failed_ = false;
};

}  // namespace tensor3d
