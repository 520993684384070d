#include "report/direction_block.hpp"

#include <array>

#include "report/report_texts.hpp"
#include "report/shared_records.hpp"
#include "report/tensor_labels.hpp"

namespace tensor3d {
namespace {

constexpr LayoutElement caseLayout[] = {layout::text(5), layout::integer(5)};
constexpr LayoutElement principalAxesLayout[] = {layout::group(3, 2), layout::fixed(12, 7),
                                                 layout::recordBreak()};
constexpr LayoutElement singularLayout[] = {layout::recordBreak(),
                                            layout::literal(texts::singularMatrix)};

class CaseBlock {
 public:
  CaseBlock(RecordWriter& results, const CaseWording& wording)
      : results_(results),
        wording_(wording),
        tensorLabel_(tensorLabel(wording.kind)),
        stress_(isStressKind(wording.kind)) {}

  // The vector of the tensor of the pass for e, in the general axes.
  void writeGeneralAxes(const VectorAnalysis& v) {
    if (stress_) {
      results_.writeFreeForm({texts::stressVectorCaption, texts::openParen, wording_.unitsText,
                              texts::closeParen, texts::normalToPlaneN});
    } else {
      results_.writeFreeForm({texts::strainVectorCaption});
    }
    writeVector(v.vector);
    results_.writeFreeForm({});
    if (stress_) {
      results_.writeFreeForm({texts::stressesActingOnPlane});
      writeStress(texts::stressMagnitude, v.magnitude);
      writeStress(texts::normalStress, v.normal);
      writeStress(texts::shearStress, v.shear);
    } else {
      results_.writeFreeForm({texts::strainsActingIn});
      results_.writeFreeForm({texts::strainMagnitude, v.magnitude});
      results_.writeFreeForm({texts::linearStrain, v.normal});
      writeStrainAngle(v.shear, texts::angularStrainFirst);
    }
  }

  // A vector given in the principal axes under the principal tensor. The
  // strain wording labels the linear strain differently in the two blocks.
  void writePrincipalAxes(const VectorAnalysis& v, std::string_view linearStrainLabel) {
    if (stress_) {
      results_.writeFreeForm({texts::vectorOf, tensorLabel_, texts::openParen, wording_.unitsText,
                              texts::closeParen, texts::normalToPlane});
    } else {
      results_.writeFreeForm({texts::vectorOf, tensorLabel_, texts::inDirectionOfE});
    }
    writeVector(v.vector);
    results_.writeFreeForm({});
    results_.writeFreeForm({});
    if (stress_) {
      results_.writeFreeForm({texts::stressesActingOnPlaneN});
      writeStress(texts::normalStress, v.normal);
      writeStress(texts::shearStress, v.shear);
    } else {
      results_.writeFreeForm({texts::strainsActing});
      results_.writeFreeForm({linearStrainLabel, v.normal});
      writeStrainAngle(v.shear, texts::angularStrain);
    }
  }

  void writeGeneralFrame(const DirectionEntry& entry, const DirectionAnalysis& a) {
    results_.writeFreeForm({texts::respectGeneral});
    results_.writeFreeForm({stress_ ? texts::solveNormalHeading : texts::solveDirectionHeading});
    writeDirectionRecords(results_, entry.unitVector);
    writeGeneralAxes(a.general);
    results_.writeFreeForm({});
    results_.writeFreeForm({});
    results_.writeFreeForm({texts::sameVectorPrincipal});
    if (a.toPrincipalAxes == LinearSolveStatus::Singular) return;
    const std::array<Real, 3>& x = a.principalAxes;
    results_.writeFreeForm({texts::vectorInPrincipalAxes});
    results_.writeFreeForm({principalVectorHeading()});
    results_.writeWithLayout(principalAxesLayout, {x[0], x[1], x[2]});
    writePrincipalAxes(a.principal, texts::normalStrain);
  }

  void writePrincipalFrame(const DirectionEntry& entry, const DirectionAnalysis& a) {
    results_.writeFreeForm({texts::fromPrincipalTensor});
    results_.writeFreeForm({principalVectorHeading()});
    writeDirectionRecords(results_, entry.unitVector);
    writePrincipalAxes(a.principal, texts::linearStrain);
  }

 private:
  void writeVector(const std::array<Real, 3>& w) {
    for (const float component : w) results_.writeFreeForm({component});
  }

  void writeStress(std::string_view label, float value) {
    writeValueWithUnits(results_, label, value, wording_.unitsText);
  }

  void writeStrainAngle(Real h, std::string_view angularLabel) {
    results_.writeFreeForm({texts::thetaStrain, h, angularLabel, 2.0f * h});
  }

  [[nodiscard]] std::string_view principalVectorHeading() const {
    return stress_ ? texts::vectorNormalToPlane : texts::vectorInDirection;
  }

  RecordWriter& results_;
  const CaseWording& wording_;
  std::string_view tensorLabel_;
  bool stress_;
};

}  // namespace

void writeCaseBlock(RecordWriter& results, std::int32_t number, const DirectionEntry& entry,
                    const DirectionAnalysis& analysis, const CaseWording& wording) {
  results.writeFreeForm({});
  results.writeWithLayout(caseLayout, {texts::caseHeading, number});
  CaseBlock block(results, wording);
  switch (analysis.frame) {
    case DirectionFrame::General: block.writeGeneralFrame(entry, analysis); break;
    case DirectionFrame::Principal: block.writePrincipalFrame(entry, analysis); break;
    case DirectionFrame::Other: break;
  }
}

void writeSingularMatrix(RecordWriter& results) { results.writeWithLayout(singularLayout, {}); }

}  // namespace tensor3d
