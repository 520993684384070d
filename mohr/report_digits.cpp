#include "mohr/report_digits.hpp"

#include "textio/number_fields.hpp"

namespace tensor3d::mohr {
namespace {

// The report's field for principal values and its decimals per quantity.
constexpr int principalWidth = 12;
constexpr int stressDecimals = 4;
constexpr int strainDecimals = 7;

std::string trimmed(std::string field) {
  field.erase(field.find_last_not_of(' ') + 1);
  field.erase(0, field.find_first_not_of(' '));
  return field;
}

}  // namespace

std::string principalDigits(Quantity quantity, float value) {
  std::string field;
  appendFixedField(field, value, principalWidth,
                   quantity == Quantity::Stress ? stressDecimals : strainDecimals);
  return trimmed(field);
}

std::string extremeShearDigits(float value) {
  std::string field;
  appendFreeFormReal(field, value);
  return trimmed(field);
}

}  // namespace tensor3d::mohr
