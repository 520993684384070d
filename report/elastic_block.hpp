// The report block of the elastic conversion: the constants of the material
// and the converted tensor.
#pragma once

#include <string_view>

#include "tensor/elastic_conversion.hpp"
#include "tensor/matrix10.hpp"
#include "tensor/problem_kind.hpp"
#include "textio/record_writer.hpp"

namespace tensor3d {

// Converts `tensor` of `kind` by Hooke's law (deriving lambda; G must be
// derived), writes the block and returns the kind of the converted tensor,
// which `converted` (which may be `tensor` itself) receives: 2 after kind 3,
// 1 after any other kind.
ProblemKind convertTensor(RecordWriter& results, const Tensor3& tensor, ProblemKind kind,
                          ElasticConstants& elastic, std::string_view convertedLabel,
                          std::string_view unitsText, Tensor3& converted);

}  // namespace tensor3d
