// Records that several blocks of the report write alike.
#pragma once

#include <array>
#include <string_view>

#include "tensor/real.hpp"
#include "textio/record_writer.hpp"

namespace tensor3d {

// A direction as three records, one per component with its axis letter
// (i, j, k), then an empty record without any character.
void writeDirectionRecords(RecordWriter& results, const std::array<Real, 3>& direction);

// A labelled value followed by the units text in parentheses.
void writeValueWithUnits(RecordWriter& results, std::string_view label, float value,
                         std::string_view unitsText);

}  // namespace tensor3d
