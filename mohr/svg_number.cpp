#include "mohr/svg_number.hpp"

#include <array>
#include <cassert>
#include <cmath>
#include <string_view>

#include "textio/number_text.hpp"

namespace tensor3d::mohr {
namespace {

void appendReal(std::string& out, double value, NumberForm form, int precision) {
  std::array<char, 64> buffer{};
  const char* const end =
      writeReal(buffer.data(), buffer.data() + buffer.size(), value, form, precision);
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
  appendReal(out, value, NumberForm::fixed, 2);
  if (out.find('.', start) == std::string::npos) return;
  out.erase(out.find_last_not_of('0') + 1);
  if (out.back() == '.') out.pop_back();
}

void appendSignificant(std::string& out, double value, int digits) {
  assert(std::isfinite(value));
  appendReal(out, value, NumberForm::general, digits);
}

void appendWithDecimals(std::string& out, double value, bool scientific, int decimals) {
  assert(std::isfinite(value));
  appendReal(out, value, scientific ? NumberForm::scientific : NumberForm::fixed, decimals);
}

}  // namespace tensor3d::mohr
