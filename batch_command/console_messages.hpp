// The lines tensor3d-lote writes on its error stream, each with the
// console's own line end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "batch/table_summary.hpp"
#include "criteria/safety_factor.hpp"

namespace tensor3d::lote {

// "tensor3d-lote: " and `message`, as one line; its control characters
// escaped (batch_command/console_shown.hpp).
void sayLine(std::string_view message);

// The failed rows it names, the counts, then the smallest factor of each of
// `criteria`, and the row's identifier when `identified`.
void saySummary(const batch::TableSummary& summary,
                const std::vector<criteria::Criterion>& criteria, bool identified);

}  // namespace tensor3d::lote
