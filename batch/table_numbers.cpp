#include "batch/table_numbers.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "textio/general_double.hpp"
#include "textio/number_text.hpp"

namespace tensor3d::batch {
namespace {

// Longer texts are not numbers worth a spreadsheet's column; the bound keeps
// the copy for the decimal mark on the stack.
constexpr std::size_t longestNumber = 128;

}  // namespace

NumberFailure readNumber(std::string_view text, bool decimalComma, double& value) {
  if (text.empty()) return NumberFailure::empty;
  if (text.front() == '+' && text.size() > 1 && text[1] != '-' && text[1] != '+')
    text.remove_prefix(1);
  if (text.size() > longestNumber) return NumberFailure::notNumber;
  const char other = decimalComma ? '.' : ',';
  // The decimal comma becomes the point the conversion reads; with a point
  // the text is read where it lies.
  std::array<char, longestNumber> copy;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (decimalComma) {
    std::replace_copy(first, last, copy.begin(), ',', '.');
    if (std::find(first, last, other) != last) return NumberFailure::otherDecimalMark;
    first = copy.data();
    last = copy.data() + text.size();
  }
  double read = 0;
  const auto [end, error] = readReal(first, last, read);
  if (error == std::errc::result_out_of_range) return NumberFailure::outOfRange;
  if (error != std::errc{} || end != last) {
    return std::find(text.begin(), text.end(), other) != text.end()
               ? NumberFailure::otherDecimalMark
               : NumberFailure::notNumber;
  }
  if (!std::isfinite(read)) return NumberFailure::notFinite;
  value = read;
  return NumberFailure::none;
}

void appendNumber(std::string& out, double value, int digits, bool decimalComma) {
  // Written where it ends up, in room enough for any number, then cut.
  constexpr std::size_t room = 32;
  const std::size_t size = out.size();
  out.resize(size + room);
  char* const first = out.data() + size;
  char* const end = writeGeneral(first, first + room, value, digits);
  if (decimalComma) std::replace(first, end, '.', ',');
  out.resize(static_cast<std::size_t>(end - out.data()));
}

}  // namespace tensor3d::batch
