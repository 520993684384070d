// The records the run writes to the report before the analysis: the header,
// the tensor as read and every direction as a unit vector.
#pragma once

#include <string_view>

#include "problem/direction_entry.hpp"
#include "problem/problem_data.hpp"
#include "problem/problem_kind.hpp"
#include "textio/record_writer.hpp"

namespace tensor3d {

void writeReportHeader(RecordWriter& results);

// The tensor line, the units line (stress kinds) and the three rows as read.
void writeTensorEcho(RecordWriter& results, const ProblemData& problem);

// The frame line ("G" or "P" only), the heading of the kind and the unit vector.
void writeDirectionEcho(RecordWriter& results, const DirectionEntry& entry, ProblemKind kind);

}  // namespace tensor3d
