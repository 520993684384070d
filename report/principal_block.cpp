#include "report/principal_block.hpp"

#include <array>

#include "report/principal_fields.hpp"
#include "report/report_texts.hpp"
#include "report/tensor_labels.hpp"

namespace tensor3d {
namespace {

constexpr LayoutElement polynomialLayout[] = {layout::text(5), layout::exponent(15, 8),
                                              layout::text(6), layout::exponent(15, 8),
                                              layout::text(4), layout::exponent(15, 8)};
constexpr LayoutElement valuesHeaderLayout[] = {layout::text(36)};
constexpr LayoutElement strainValuesLayout[] = {principalValueField(true, 3)};
constexpr LayoutElement stressValuesLayout[] = {principalValueField(false, 3)};
constexpr LayoutElement cosinesLayout[] = {layout::fixed(12, 7, 3)};
constexpr LayoutElement strainAngleLayout[] = {layout::fixed(10, 7), layout::text(17),
                                               layout::fixed(10, 2, 3)};
constexpr LayoutElement stressAngleLayout[] = {
    principalValueField(false), layout::text(1),        layout::text(8), layout::text(1),
    layout::text(17),           layout::fixed(10, 2, 3)};

void writeValuesAndCosines(RecordWriter& results, const PrincipalResult& result, bool strain,
                           std::string_view tensorLabel) {
  const std::array<Real, 3>& lambda = result.ordered;
  results.writeFreeForm({});
  results.writeFreeForm({tensorLabel, texts::orderedPrincipals});
  results.writeWithLayout(valuesHeaderLayout,
                          {strain ? texts::strainValuesHeader : texts::stressValuesHeader});
  results.writeWithLayout(
      strain ? RecordLayout(strainValuesLayout) : RecordLayout(stressValuesLayout),
      {lambda[0], lambda[1], lambda[2]});
  results.writeFreeForm({texts::cosinesHeading});
  results.writeFreeForm({texts::cosinesColumns});
  for (const std::array<Real, 3>& row : result.cosines) {
    results.writeWithLayout(cosinesLayout, {row[0], row[1], row[2]});
  }
  results.writeFreeForm({});
  results.writeFreeForm({});
}

void writeAngles(RecordWriter& results, const PrincipalResult& result,
                 const PrincipalAngles& angles, bool strain, std::string_view unitsText) {
  for (int k = 0; k < 3; ++k) {
    const float lambda = result.ordered[k];
    const auto [a1, a2, a3] = angles[k];
    if (strain) {
      const std::string_view caption = k == 0 ? texts::inDirectionFirst : texts::inDirection;
      results.writeWithLayout(strainAngleLayout, {lambda, caption, a1, a2, a3});
    } else {
      results.writeWithLayout(
          stressAngleLayout,
          {lambda, texts::openParen, unitsText, texts::closeParen, texts::inDirection, a1, a2, a3});
    }
  }
}

void writeExtremeShear(RecordWriter& results, float tau, bool strain, std::string_view unitsText) {
  results.writeFreeForm({});
  if (!strain) {
    results.writeFreeForm({texts::extremeStress, texts::extremeStressMax, tau, texts::openParen,
                           unitsText, texts::closeParen});
  } else {
    results.writeFreeForm({texts::extremeStrain, texts::extremeStrainMax, tau});
  }
}

}  // namespace

void writePolynomial(RecordWriter& results, const std::array<Real, 3>& c) {
  results.writeFreeForm({});
  results.writeFreeForm({texts::principalHeading});
  results.writeFreeForm({texts::polynomialHeading});
  results.writeWithLayout(polynomialLayout, {texts::polynomialCubic, c[0], texts::polynomialSquare,
                                             c[1], texts::polynomialLinear, c[2]});
}

void writePrincipalValues(RecordWriter& results, const PassAnalysis& pass,
                          std::string_view unitsText) {
  const bool strain = !isStressKind(pass.kind);
  writeValuesAndCosines(results, pass.principal, strain, tensorLabel(pass.kind));
  writeAngles(results, pass.principal, pass.angles, strain, unitsText);
  writeExtremeShear(results, pass.extremeShear, strain, unitsText);
  results.writeFreeForm({});
  results.writeFreeForm({texts::separator});
}

}  // namespace tensor3d
