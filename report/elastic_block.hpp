// The report block of the elastic conversion: the constants of the material
// and the converted tensor.
#pragma once

#include <string_view>

#include "tensor/elastic_conversion.hpp"
#include "textio/record_writer.hpp"

namespace tensor3d {

// `unitsText` is shown next to the moduli and, after strains, next to the
// converted stresses.
void writeElasticBlock(RecordWriter& results, const ConvertedTensor& conversion,
                       std::string_view unitsText);

}  // namespace tensor3d
