#include "companion_values.hpp"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "companion/axes_rotation.hpp"
#include "companion/companion_texts.hpp"

namespace tensor3d::web {
namespace {

using emscripten::val;
using namespace companion;

// Texts go through std::string so that embind decodes them as UTF-8.
val textValue(std::string_view text) { return val(std::string(text)); }

template <class Values>
val numbers(const Values& values) {
  val array = val::array();
  for (const double value : values) array.call<void>("push", value);
  return array;
}

val matrixValue(const numerics::Matrix3& m) {
  val rows = val::array();
  for (const numerics::Vector3& row : m) rows.call<void>("push", numbers(row));
  return rows;
}

val invariantsValue(const numerics::Invariants& v) {
  val shown = val::object();
  shown.set("i1", v.i1);
  shown.set("i2", v.i2);
  shown.set("i3", v.i3);
  shown.set("i2Terms", numbers(v.i2Terms));
  shown.set("i3Terms", numbers(v.i3Terms));
  return shown;
}

const char* rootCaseName(RootCase rootCase) {
  switch (rootCase) {
    case RootCase::Distinct: return "distintas";
    case RootCase::NearlyEqualLarger: return "casi-iguales-mayores";
    case RootCase::NearlyEqualSmaller: return "casi-iguales-menores";
    case RootCase::EqualLarger: return "iguales-mayores";
    case RootCase::EqualSmaller: return "iguales-menores";
    case RootCase::AllEqual: return "tres-iguales";
    case RootCase::NotFinite: break;
  }
  return "no-finito";
}

val rootsValue(const WorkedSolution& w) {
  const TrigonometricRoots& r = w.roots;
  val shown = val::object();
  shown.set("case", val(rootCaseName(r.rootCase)));
  shown.set("note", textValue(texts::rootCaseNote(r.rootCase)));
  shown.set("mean", r.mean);
  shown.set("p", r.p);
  shown.set("q", r.q);
  shown.set("a", r.a);
  shown.set("r", r.amplitude);
  shown.set("angleDefined", r.angle.defined);
  shown.set("cos3ThetaComputed", r.angle.cosine3ThetaAsComputed);
  shown.set("cos3Theta", r.angle.cosine3Theta);
  shown.set("clamped", r.angle.clamped);
  shown.set("clampedNote", textValue(texts::clampedNote));
  shown.set("thetaDegrees", r.angle.thetaDegrees);
  shown.set("cosines", numbers(r.cosines));
  shown.set("values", numbers(r.roots));
  shown.set("reported", numbers(w.reportedValues));
  shown.set("minusReported", numbers(w.rootsMinusReported));
  return shown;
}

const char* methodName(DirectionMethod method) {
  switch (method) {
    case DirectionMethod::CrossProduct: return "producto-vectorial";
    case DirectionMethod::PerpendicularToSimpleRoot: return "perpendicular";
    case DirectionMethod::AnyDirection: return "cualquiera";
    case DirectionMethod::NotFound: break;
  }
  return "ninguna";
}

val directionValue(const PrincipalDirection& d) {
  val shown = val::object();
  shown.set("method", val(methodName(d.method)));
  shown.set("note", textValue(texts::directionMethodNote(d.method)));
  shown.set("shifted", matrixValue(d.shifted));
  // The rows of T - s_i I are numbered from 1, as the page writes them.
  const int first = d.rows == RowPair::SecondThird ? 2 : 1;
  const int second = d.rows == RowPair::FirstSecond ? 2 : 3;
  val rows = val::array();
  rows.call<void>("push", first);
  rows.call<void>("push", second);
  shown.set("rows", rows);
  shown.set("cross", numbers(d.crossProduct));
  shown.set("crossLength", d.crossLength);
  shown.set("reversed", d.reversed);
  shown.set("direction", numbers(d.direction));
  shown.set("reported", numbers(d.reported));
  shown.set("difference", numbers(d.differenceFromReported));
  return shown;
}

val checksValue(const SolutionChecks& c) {
  val shown = val::object();
  shown.set("sum", c.sum);
  shown.set("pairProducts", c.pairProducts);
  shown.set("product", c.product);
  shown.set("sumMinusI1", c.sumMinusI1);
  shown.set("pairProductsMinusI2", c.pairProductsMinusI2);
  shown.set("productMinusI3", c.productMinusI3);
  shown.set("orthogonality", numbers(c.orthogonality));
  return shown;
}

val decompositionValue(const Decomposition& d) {
  const bool stress = d.quantity == TensorQuantity::Stress;
  val shown = val::object();
  shown.set("mean", d.mean);
  shown.set("deviator", matrixValue(d.deviator));
  shown.set("j2", d.j2);
  shown.set("j3", d.j3);
  shown.set("lodeDefined", d.lode.defined);
  shown.set("lodeDegrees", d.lode.thetaDegrees);
  shown.set("cos3Theta", d.lode.cosine3Theta);
  shown.set("vonMises", d.vonMises);
  shown.set("triaxialityDefined", d.triaxialityDefined);
  shown.set("triaxiality", d.triaxiality);
  shown.set("octahedralNormal", d.mean);
  shown.set("octahedralShear", d.octahedralShear);
  const std::string_view noTriaxiality =
      stress ? texts::noTriaxiality : texts::noTriaxialityForStrains;
  shown.set("lodeNote", textValue(d.lode.defined ? std::string_view() : texts::noLodeAngle));
  shown.set("triaxialityNote",
            textValue(d.triaxialityDefined ? std::string_view() : noTriaxiality));
  return shown;
}

const char* axesStatusName(AxesStatus status) {
  switch (status) {
    case AxesStatus::Orthonormal: return "ortonormales";
    case AxesStatus::NotOrthonormal: return "no-ortonormales";
    case AxesStatus::LeftHanded: return "a-izquierdas";
    case AxesStatus::Degenerate: break;
  }
  return "degenerados";
}

val turnedValue(const RotatedTensor& r) {
  val shown = val::object();
  shown.set("tensor", matrixValue(r.rotated));
  shown.set("invariants", invariantsValue(r.invariants));
  shown.set("original", invariantsValue(r.original));
  shown.set("differences", numbers(r.invariantDifferences));
  val planes = val::array();
  for (const MohrPoint& point : r.planes) {
    val plane = val::object();
    plane.set("normal", point.normal);
    plane.set("shear", point.shear);
    planes.call<void>("push", plane);
  }
  shown.set("planes", planes);
  return shown;
}

AxesGiven axesGivenOf(const std::string& given) {
  if (given == "zyx") return AxesGiven::AnglesZYX;
  if (given == "zxz") return AxesGiven::AnglesZXZ;
  if (given == "cosenos") return AxesGiven::Cosines;
  return AxesGiven::CosinesNormalised;
}

numerics::Matrix3 matrixOf(const std::vector<double>& values) {
  numerics::Matrix3 m{};
  for (std::size_t k = 0; k < values.size() && k < 9; ++k) m[k / 3][k % 3] = values[k];
  return m;
}

val planeValue(const PlaneSteps& steps) {
  val shown = val::object();
  shown.set("defined", steps.defined);
  shown.set("length", steps.length);
  shown.set("normal", numbers(steps.normal));
  shown.set("traction", numbers(steps.traction));
  shown.set("tractionSquared", steps.tractionSquared);
  shown.set("normalValue", steps.normalValue);
  shown.set("shearValue", steps.shearValue);
  return shown;
}

val largestShearValue(const LargestShear& largest) {
  val shown = val::object();
  val normals = val::array();
  for (const numerics::Vector3& normal : largest.normals)
    normals.call<void>("push", numbers(normal));
  shown.set("normals", normals);
  shown.set("shear", largest.shear);
  shown.set("normal", largest.normal);
  return shown;
}

val optionalValue(const std::optional<double>& value) { return value ? val(*value) : val::null(); }

val twoValues(const char* first, double firstValue, const char* second, double secondValue) {
  val shown = val::object();
  shown.set(first, firstValue);
  shown.set(second, secondValue);
  return shown;
}

}  // namespace

val passCompanionValue(const PassCompanion& pass) {
  const WorkedSolution& w = pass.solution;
  val shown = val::object();
  shown.set("stress", pass.decomposition.quantity == TensorQuantity::Stress);
  shown.set("tensor", matrixValue(w.tensor));
  shown.set("invariants", invariantsValue(w.invariants));
  shown.set("roots", rootsValue(w));
  val directions = val::array();
  for (const PrincipalDirection& d : w.directions) directions.call<void>("push", directionValue(d));
  shown.set("directions", directions);
  shown.set("checks", checksValue(w.checks));
  shown.set("decomposition", decompositionValue(pass.decomposition));
  val planes = val::array();
  for (int k = 0; k < pass.planeCount; ++k)
    planes.call<void>("push", planeValue(pass.planes[k].steps));
  shown.set("planes", planes);
  shown.set("largestShear", largestShearValue(w.largestShear));
  return shown;
}

val factorSubstitutionValue(const FactorSubstitution& s) {
  val shown = val::object();
  shown.set("stresses", numbers(s.stresses));
  shown.set("vonMises", s.equivalents.vonMises);
  shown.set("tresca", s.equivalents.tresca);
  shown.set("firstInvariant", s.equivalents.firstInvariant);
  shown.set("rootJ2", s.equivalents.rootJ2);
  shown.set("yield", optionalValue(s.strengths.yield));
  shown.set("tension", optionalValue(s.strengths.tension));
  shown.set("compression", optionalValue(s.strengths.compression));
  shown.set("cohesion", optionalValue(s.strengths.cohesion));
  shown.set("friction", optionalValue(s.strengths.frictionDegrees));
  shown.set("cone", s.cone ? twoValues("alpha", s.cone->alpha, "k", s.cone->k) : val::null());
  shown.set("coulombLine", s.coulombLine ? twoValues("tension", s.coulombLine->tension,
                                                     "compression", s.coulombLine->compression)
                                         : val::null());
  return shown;
}

val hookeValue(const HookeSubstitution& h) {
  val shown = val::object();
  shown.set("given", val(h.given == TensorQuantity::Stress ? "esfuerzos" : "deformaciones"));
  shown.set("E", h.modulus);
  shown.set("nu", h.poisson);
  shown.set("G", h.shearModulus);
  shown.set("lambda", h.lameLambda);
  shown.set("otherNormals", numbers(h.otherNormals));
  shown.set("poissonTerms", numbers(h.poissonTerms));
  shown.set("volumeStrain", h.volumeStrain);
  shown.set("lambdaTerm", h.lambdaTerm);
  shown.set("shearTerms", numbers(h.shearTerms));
  shown.set("defined", h.defined);
  shown.set("result", matrixValue(h.result));
  shown.set("reported", matrixValue(h.reported));
  shown.set("difference", matrixValue(h.differenceFromReported));
  return shown;
}

val companionConventions() {
  val shown = val::object();
  shown.set("signs", textValue(texts::signConvention));
  shown.set("shear", textValue(texts::shearMagnitude));
  shown.set("rows", textValue(texts::tensorRows));
  shown.set("strainNames", textValue(texts::strainNames));
  shown.set("lode", textValue(texts::lodeConvention));
  shown.set("triaxiality", textValue(texts::triaxialityMeaning));
  shown.set("sense", textValue(texts::directionSense));
  shown.set("rotation", textValue(texts::rotationMeaning));
  shown.set("normalisation", textValue(texts::normalisationMethod));
  return shown;
}

val tensorInAxes(const val& tensor, const std::string& given, const val& values) {
  const AxesRotation rotation =
      axesRotationOf(matrixOf(emscripten::vecFromJSArray<double>(tensor)), axesGivenOf(given),
                     matrixOf(emscripten::vecFromJSArray<double>(values)));
  val shown = val::object();
  shown.set("status", val(axesStatusName(rotation.check.status)));
  shown.set("note", textValue(texts::axesStatusNote(rotation.check.status)));
  shown.set("largestDeviation", rotation.check.largestDeviation);
  shown.set("determinant", rotation.check.determinant);
  shown.set("rowLengths", numbers(rotation.check.rowLengths));
  shown.set("axes", matrixValue(rotation.axes));
  shown.set("normalised",
            rotation.normalised.possible ? matrixValue(rotation.normalised.axes) : val::null());
  shown.set("rotated", rotation.turned ? turnedValue(*rotation.turned) : val::null());
  return shown;
}

}  // namespace tensor3d::web
