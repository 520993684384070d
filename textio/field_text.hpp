// A number field's text before justification, built without heap allocation.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cstddef>
#include <string_view>
#include <system_error>

namespace tensor3d {

class FieldText {
 public:
  // Room for every text built from a float: its 39 integer digits, a sign, a
  // point and up to 80 decimals.
  static constexpr std::size_t capacity = 128;

  void push(char c) { chars_[size_++] = c; }
  void append(std::string_view text) {
    text.copy(chars_.data() + size_, text.size());
    size_ += text.size();
  }
  void appendRepeated(std::size_t count, char c) {
    std::fill_n(chars_.data() + size_, count, c);
    size_ += count;
  }
  // Appends `value` as std::to_chars writes it with `format` (a chars_format
  // and a precision, or nothing for an integer).
  template <typename Number, typename... Format>
  void appendNumber(Number value, Format... format) {
    [[maybe_unused]] const auto [end, error] =
        std::to_chars(chars_.data() + size_, chars_.data() + chars_.size(), value, format...);
    assert(error == std::errc{});
    size_ = static_cast<std::size_t>(end - chars_.data());
  }
  [[nodiscard]] std::string_view view() const { return {chars_.data(), size_}; }
  [[nodiscard]] std::size_t size() const { return size_; }

 private:
  // Left uninitialised: only the first size_ characters are ever read.
  std::array<char, capacity> chars_;
  std::size_t size_ = 0;
};

}  // namespace tensor3d
