// The "Caso " block of one entry of the direction list.
#pragma once

#include <cstdint>
#include <string_view>

#include "problem/direction_entry.hpp"
#include "problem/problem_kind.hpp"
#include "tensor/directional_analysis.hpp"
#include "textio/record_writer.hpp"

namespace tensor3d {

// What the block shows besides its numbers.
struct CaseWording {
  ProblemKind kind;            // of the tensor of the pass: stress or strain wording
  std::string_view unitsText;  // shown next to stresses
};

// Writes the block of entry `number` from its analysis. When the direction
// could not be expressed in the principal axes, the block stops where that
// was found.
void writeCaseBlock(RecordWriter& results, std::int32_t number, const DirectionEntry& entry,
                    const DirectionAnalysis& analysis, const CaseWording& wording);

// The record that ends the report at a singular system of direction cosines.
void writeSingularMatrix(RecordWriter& results);

}  // namespace tensor3d
