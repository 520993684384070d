#include "mohr/svg_number.hpp"

#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace tensor3d::mohr {
namespace {

template <typename Number, typename... Format>
void appendChars(std::string& out, Number value, Format... format) {
  std::array<char, 64> buffer{};
  [[maybe_unused]] const auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format...);
  assert(error == std::errc{});
  const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
  // A value that rounds to zero reads "0", whatever its sign and decimals.
  const bool zero =
      text.substr(0, text.find('e')).find_first_not_of("-0.") == std::string_view::npos;
  out += zero ? std::string_view("0") : text;
}

}  // namespace

void appendCoordinate(std::string& out, double value) {
  assert(std::isfinite(value));
  const std::size_t start = out.size();
  appendChars(out, value, std::chars_format::fixed, 2);
  if (out.find('.', start) == std::string::npos) return;
  out.erase(out.find_last_not_of('0') + 1);
  if (out.back() == '.') out.pop_back();
}

void appendSignificant(std::string& out, double value, int digits) {
  assert(std::isfinite(value));
  appendChars(out, value, std::chars_format::general, digits);
}

void appendWithDecimals(std::string& out, double value, bool scientific, int decimals) {
  assert(std::isfinite(value));
  appendChars(out, value, scientific ? std::chars_format::scientific : std::chars_format::fixed,
              decimals);
}

void appendInteger(std::string& out, std::int32_t value) { appendChars(out, value); }

}  // namespace tensor3d::mohr
