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

}  // namespace

template <typename Real>
char* writeReal(char* first, char* last, Real value, NumberForm form, int precision) {
  [[maybe_unused]] const auto [end, error] =
      std::to_chars(first, last, value, charsFormat(form), precision);
  assert(error == std::errc{});
  return end;
}

template <typename Real>
std::from_chars_result readReal(const char* first, const char* last, Real& value) {
  return std::from_chars(first, last, value);
}

template char* writeReal(char*, char*, float, NumberForm, int);
template char* writeReal(char*, char*, double, NumberForm, int);
template std::from_chars_result readReal(const char*, const char*, float&);
template std::from_chars_result readReal(const char*, const char*, double&);

}  // namespace tensor3d
