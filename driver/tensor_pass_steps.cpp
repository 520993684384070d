#include "driver/pass_steps.hpp"
#include "report/direction_block.hpp"
#include "report/elastic_block.hpp"
#include "report/principal_block.hpp"
#include "tensor/directional_analysis.hpp"
#include "textio/console_texts.hpp"
#include "textio/termination.hpp"

namespace tensor3d {
namespace {

// The polynomial is in the report before the eigen-solver runs, so a pause
// for its non-convergence leaves it there for the user to see.
void principalAnalysis(RecordWriter& results, const Tensor3& tensor, ProblemKind kind,
                       std::string_view tensorLabel, std::string_view unitsText,
                       PrincipalResult& result) {
  writePolynomial(results, tensor);
  if (!solvePrincipal(tensor, result)) pause(texts::jacobiLimit);
  writePrincipalValues(results, result, kind, tensorLabel, unitsText);
}

// A direction that cannot be expressed in the principal axes ends the report
// and the run, normally.
void directionCase(RecordWriter& results, std::int32_t number, const DirectionEntry& entry,
                   const Tensor3& tensor, const PrincipalResult& principal, ProblemKind kind,
                   std::string_view tensorLabel, std::string_view unitsText) {
  const DirectionAnalysis analysis =
      analyseDirection(frameOf(entry), entry.unitVector, tensor, principal);
  const CaseWording wording{kind, tensorLabel, unitsText};
  if (writeCaseBlock(results, number, entry, analysis, wording) == LinearSolveStatus::Singular) {
    writeSingularMatrix(results);
    orderlyExit(0);
  }
}

class TensorPassSteps final : public PassSteps {
 public:
  void principal(RecordWriter& results, const Tensor3& tensor, ProblemKind kind,
                 std::string_view tensorLabel, std::string_view unitsText,
                 PrincipalResult& result) override {
    principalAnalysis(results, tensor, kind, tensorLabel, unitsText, result);
  }
  void direction(RecordWriter& results, std::int32_t number, const DirectionEntry& entry,
                 const Tensor3& tensor, const PrincipalResult& principal, ProblemKind kind,
                 std::string_view tensorLabel, std::string_view unitsText) override {
    directionCase(results, number, entry, tensor, principal, kind, tensorLabel, unitsText);
  }
  void deriveModuli(ElasticConstants& elastic) override { tensor3d::deriveModuli(elastic); }
  ProblemKind convert(RecordWriter& results, const Tensor3& tensor, ProblemKind kind,
                      ElasticConstants& elastic, std::string_view convertedLabel,
                      std::string_view unitsText, Tensor3& converted) override {
    const ConvertedTensor conversion = convertTensor(tensor, quantityOf(kind), elastic);
    elastic = conversion.elastic;
    converted = conversion.tensor;
    writeElasticBlock(results, conversion, convertedLabel, unitsText);
    return kindOfConverted(conversion.quantity);
  }
};

}  // namespace

PassSteps& tensorPassSteps() {
  static TensorPassSteps steps;
  return steps;
}

}  // namespace tensor3d
