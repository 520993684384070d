// The problem kind read from the data file: which tensor is given and whether
// it is converted by Hooke's law.
#pragma once

#include <cstdint>

#include "tensor/tensor_quantity.hpp"

namespace tensor3d {

using ProblemKind = std::int32_t;

inline constexpr ProblemKind stressOnly = 1;
inline constexpr ProblemKind strainOnly = 2;
inline constexpr ProblemKind stressConverted = 3;
inline constexpr ProblemKind strainConverted = 4;

// Kinds 1 and 3 analyse a stress tensor.
constexpr bool isStressKind(ProblemKind kind) {
  return kind == stressOnly || kind == stressConverted;
}

constexpr TensorQuantity quantityOf(ProblemKind kind) {
  return isStressKind(kind) ? TensorQuantity::Stress : TensorQuantity::Strain;
}

// The kind of a converted tensor, which is never converted again.
constexpr ProblemKind kindOfConverted(TensorQuantity converted) {
  return converted == TensorQuantity::Stress ? stressOnly : strainOnly;
}

// Kinds 3 and 4 carry elastic constants and convert the tensor by Hooke's law.
constexpr bool convertsByHooke(ProblemKind kind) {
  return kind == stressConverted || kind == strainConverted;
}

}  // namespace tensor3d
