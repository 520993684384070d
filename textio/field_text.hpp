// A number field's text before justification, built without heap allocation.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "textio/number_text.hpp"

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
  template <std::integral Integer>
  void appendInteger(Integer value) {
    size_ = used(writeInteger(chars_.data() + size_, chars_.data() + chars_.size(), value));
  }
  void appendReal(float value, NumberForm form, int precision) {
    size_ = used(
        writeReal(chars_.data() + size_, chars_.data() + chars_.size(), value, form, precision));
  }
  [[nodiscard]] std::string_view view() const { return {chars_.data(), size_}; }
  [[nodiscard]] std::size_t size() const { return size_; }

 private:
  // Left uninitialised: only the first size_ characters are ever read.
  std::array<char, capacity> chars_;
  [[nodiscard]] std::size_t used(const char* end) const {
    return static_cast<std::size_t>(end - chars_.data());
  }
  std::size_t size_ = 0;
};

}  // namespace tensor3d
