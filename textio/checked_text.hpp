// A text literal whose length is stated beside it. Trailing blanks are part
// of the program's texts and invisible in the source, so each length is
// checked when the program is compiled: a wrong one does not compile.
#pragma once

#include <cstddef>
#include <string_view>

namespace tensor3d {

template <std::size_t Size>
consteval std::string_view checkedText(const char (&literal)[Size], std::size_t length) {
  if (Size - 1 != length) throw "the text does not have the length stated beside it";
  return {literal, Size - 1};
}

}  // namespace tensor3d
