#include "report/principal_fields.hpp"

#include "textio/number_fields.hpp"

namespace tensor3d {
namespace {

std::string trimmed(std::string field) {
  field.erase(field.find_last_not_of(' ') + 1);
  field.erase(0, field.find_first_not_of(' '));
  return field;
}

}  // namespace

std::string principalValueDigits(bool strain, float value) {
  constexpr LayoutElement stress = principalValueField(false);
  constexpr LayoutElement strainField = principalValueField(true);
  const LayoutElement& field = strain ? strainField : stress;
  std::string text;
  appendFixedField(text, value, field.width, field.decimals);
  return trimmed(std::move(text));
}

std::string extremeShearDigits(float value) {
  std::string text;
  appendFreeFormReal(text, value);
  return trimmed(std::move(text));
}

}  // namespace tensor3d
