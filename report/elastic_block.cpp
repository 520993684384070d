#include "report/elastic_block.hpp"

#include "report/report_texts.hpp"
#include "report/shared_records.hpp"
#include "report/tensor_labels.hpp"

namespace tensor3d {
namespace {

constexpr LayoutElement convertedRowLayout[] = {layout::exponent(20, 8, 3)};

void writeConstants(RecordWriter& results, const ElasticConstants& elastic,
                    std::string_view unitsText) {
  results.writeFreeForm({texts::separator});
  results.writeFreeForm({texts::elasticityTheory});
  results.writeFreeForm({});
  results.writeFreeForm({texts::elasticProperties});
  writeValueWithUnits(results, texts::elasticModulus, elastic.E, unitsText);
  writeValueWithUnits(results, texts::shearModulus, elastic.G, unitsText);
  results.writeFreeForm({texts::poissonRatio, elastic.nu});
  writeValueWithUnits(results, texts::lameLambda, elastic.lambda, unitsText);
  results.writeFreeForm({});
}

void writeConvertedRows(RecordWriter& results, const Tensor3& t) {
  for (int i = 1; i <= 3; ++i) {
    results.writeWithLayout(convertedRowLayout, {t(i, 1), t(i, 2), t(i, 3)});
  }
}

}  // namespace

void writeElasticBlock(RecordWriter& results, const ConvertedTensor& conversion,
                       std::string_view unitsText) {
  const std::string_view label = convertedLabel(conversion.quantity);
  writeConstants(results, conversion.elastic, unitsText);
  if (conversion.quantity == TensorQuantity::Strain) {
    results.writeFreeForm({texts::strainsFromStressesHeading});
    results.writeFreeForm({texts::convertedTensor, label});
  } else {
    results.writeFreeForm({texts::stressesFromStrainsHeading});
    results.writeFreeForm({texts::linearInvariant, conversion.linearInvariant});
    results.writeFreeForm(
        {texts::convertedTensor, label, texts::openParen, unitsText, texts::closeParen});
  }
  writeConvertedRows(results, conversion.tensor);
}

}  // namespace tensor3d
