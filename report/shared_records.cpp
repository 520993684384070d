#include "report/shared_records.hpp"

#include "report/report_texts.hpp"

namespace tensor3d {
namespace {

constexpr LayoutElement directionLayout[] = {layout::group(3, 3), layout::fixed(10, 6),
                                             layout::text(3), layout::recordBreak()};

}  // namespace

void writeDirectionRecords(RecordWriter& results, const std::array<Real, 3>& direction) {
  results.writeWithLayout(directionLayout, {direction[0], texts::letterI, direction[1],
                                            texts::letterJ, direction[2], texts::letterK});
}

void writeValueWithUnits(RecordWriter& results, std::string_view label, float value,
                         std::string_view unitsText) {
  results.writeFreeForm({label, value, texts::openParen, unitsText, texts::closeParen});
}

}  // namespace tensor3d
