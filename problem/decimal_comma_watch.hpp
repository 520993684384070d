// Notes the lines of a data file where a comma stands between two digits,
// as the bytes pass on their way to the reader, with the number so written.
// The free-form rule reads "80,5" as the two values 80 and 5; a person who
// wrote a decimal comma meant one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "textio/byte_source.hpp"

namespace tensor3d {

// A line with a comma between two digits, and the first number written with
// one there, as typed ("2,1E6"): what a message can quote back.
struct CommaNumber {
  std::int64_t line = 0;  // 1 for the first
  std::string text;
};

class DecimalCommaWatch final : public ByteSource {
 public:
  explicit DecimalCommaWatch(ByteSource& source) : source_(source) {}

  std::size_t readSome(char* buffer, std::size_t size) override;

  // One per line with a comma between two digits, ascending; only among the
  // bytes read so far (a number is noted once the byte after it is read, or
  // the end).
  [[nodiscard]] const std::vector<CommaNumber>& numbers() const { return numbers_; }

 private:
  void watch(char c);
  void endNumber();

  ByteSource& source_;
  std::vector<CommaNumber> numbers_;
  std::int64_t line_ = 1;
  // The last two bytes of the line, for the pattern digit, comma, digit.
  char beforeLast_ = '\n';
  char last_ = '\n';
  // The characters of a number since the last blank or comma, those before
  // the last comma, and the number being quoted, if one is.
  std::string part_;
  std::string beforeComma_;
  std::string quoted_;
  bool quoting_ = false;
};

}  // namespace tensor3d
