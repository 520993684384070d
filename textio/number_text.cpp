#include "textio/number_text.hpp"

namespace tensor3d {
namespace {

std::chars_format charsFormat(NumberForm form) {
  switch (form) {
    case NumberForm::fixed: return std::chars_format::fixed;
    case NumberForm::scientific: return std::chars_format::scientific;
    case NumberForm::general: break;
  }
  return std::chars_format::general;
}

template <typename Real>
char* write(char* first, char* last, Real value, NumberForm form, int precision) {
  [[maybe_unused]] const auto [end, error] =
      std::to_chars(first, last, value, charsFormat(form), precision);
  assert(error == std::errc{});
  return end;
}

}  // namespace

char* writeReal(char* first, char* last, float value, NumberForm form, int precision) {
  return write(first, last, value, form, precision);
}

char* writeReal(char* first, char* last, double value, NumberForm form, int precision) {
  return write(first, last, value, form, precision);
}

std::from_chars_result readReal(const char* first, const char* last, float& value) {
  return std::from_chars(first, last, value);
}

std::from_chars_result readReal(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}

}  // namespace tensor3d
