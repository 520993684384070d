// Notes the lines of a data file where a comma stands between two digits,
// as the bytes pass on their way to the reader. The free-form rule reads
// "80,5" as the two values 80 and 5; a person who wrote a decimal comma
// meant one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "textio/byte_source.hpp"

namespace tensor3d {

class DecimalCommaWatch final : public ByteSource {
 public:
  explicit DecimalCommaWatch(ByteSource& source) : source_(source) {}

  std::size_t readSome(char* buffer, std::size_t size) override;

  // The lines (1 for the first) with a comma between two digits, ascending,
  // each once; only among the bytes read so far.
  [[nodiscard]] const std::vector<std::int64_t>& lines() const { return lines_; }

 private:
  void watch(char c);

  ByteSource& source_;
  std::vector<std::int64_t> lines_;
  std::int64_t line_ = 1;
  // The last two bytes of the line, for the pattern digit, comma, digit.
  char beforeLast_ = '\n';
  char last_ = '\n';
};

}  // namespace tensor3d
