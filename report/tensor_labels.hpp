// The names the report gives the tensor of a pass.
#pragma once

#include <string_view>

#include "problem/problem_kind.hpp"
#include "report/report_texts.hpp"
#include "tensor/tensor_quantity.hpp"

namespace tensor3d {

constexpr std::string_view labelOf(TensorQuantity quantity) {
  return quantity == TensorQuantity::Stress ? texts::stressLabel : texts::strainLabel;
}

// The tensor of a pass of `kind`.
constexpr std::string_view tensorLabel(ProblemKind kind) { return labelOf(quantityOf(kind)); }

// The tensor that the conversion yields, which holds `converted`.
constexpr std::string_view convertedLabel(TensorQuantity converted) { return labelOf(converted); }

}  // namespace tensor3d
