#include "report/report_echo.hpp"

#include <array>

#include "report/report_texts.hpp"
#include "report/shared_records.hpp"
#include "report/tensor_labels.hpp"

namespace tensor3d {
namespace {

constexpr std::array echoRowLayout{layout::fixed(18, 8, 3)};

}  // namespace

void writeReportHeader(RecordWriter& results) {
  results.writeFreeForm({texts::versionHeading, texts::versionDate});
}

void writeTensorEcho(RecordWriter& results, const ProblemData& problem) {
  results.writeFreeForm({texts::solvingForTensor, tensorLabel(problem.kind)});
  if (isStressKind(problem.kind)) {
    results.writeFreeForm(
        {texts::unitsHeading, texts::openParen, unitsTextOf(problem), texts::closeParen});
  }
  const Tensor3& tensor = problem.tensor;
  for (int row = 1; row <= 3; ++row) {
    results.writeWithLayout(echoRowLayout, {tensor(row, 1), tensor(row, 2), tensor(row, 3)});
  }
}

void writeDirectionEcho(RecordWriter& results, const DirectionEntry& entry, ProblemKind kind) {
  switch (frameOf(entry)) {
    case DirectionFrame::General: results.writeFreeForm({texts::respectGeneral}); break;
    case DirectionFrame::Principal: results.writeFreeForm({texts::respectPrincipal}); break;
    case DirectionFrame::Other: break;
  }
  results.writeFreeForm(
      {isStressKind(kind) ? texts::solveNormalHeading : texts::solveDirectionHeading});
  writeDirectionRecords(results, entry.unitVector);
}

}  // namespace tensor3d
