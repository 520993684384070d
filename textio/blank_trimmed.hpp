// A blank-padded text without its leading and trailing blanks.
#pragma once

#include <string_view>

namespace tensor3d {

constexpr std::string_view blankTrimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

}  // namespace tensor3d
