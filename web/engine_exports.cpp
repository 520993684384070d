// The engine module's entry point for the page: one problem's data file in;
// one read and one analysis; out, one JavaScript object holding the report
// and the picture as the two programs would give them, the problem as read,
// the analysis of every pass, what it means (the failure criteria of the
// strengths typed beside it, the warnings) and the read failure in Spanish, and the limits of
// a data file. Nothing is kept between calls.
//
// The object is built here with embind's values rather than written as one
// JSON document: the analysis holds NaN and infinities, which JSON cannot
// carry, every float arrives as the very number the analysis computed, the
// report's bytes arrive as bytes, and no text escaping or parsing stands
// between the two sides.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "analysis/magnitude_excess.hpp"
#include "analysis/problem_analysis.hpp"
#include "analysis/problem_assessment.hpp"
#include "analysis/problem_companion.hpp"
#include "analysis/strain_rosette.hpp"
#include "companion_values.hpp"
#include "criteria/criteria_texts.hpp"
#include "mohr/picture_messages.hpp"
#include "mohr/svg_factor_table.hpp"
#include "problem/read_failure_text.hpp"
#include "problem_runs/report_and_picture.hpp"
#include "strength_input/strength_options.hpp"
#include "textio/data_file_text.hpp"

namespace {

using emscripten::val;
using namespace tensor3d;

// typed_memory_view only views the string's bytes inside the module's memory, so slice copies them
// into a Uint8Array of the page's own; that copy stays valid after the string is freed or the
// memory grows.
val bytesOf(std::string_view bytes) {
  return val(emscripten::typed_memory_view(bytes.size(), bytes.data())).call<val>("slice");
}

// The data file's bytes go through utf8TextOfBytes before they become a JavaScript string, so the
// page receives text rather than raw bytes.
val textOf(std::string_view bytes) { return val(utf8TextOfBytes(bytes)); }

// A fixed-length text field of the data file without its padding blanks.
val fieldText(std::span<const char> field) {
  // find_last_not_of gives npos both for an empty field and for one of blanks only, and both
  // become the empty text. For "MPa   ", end is 2 and the text is the first three characters,
  // "MPa".
  std::string_view text(field.data(), field.size());
  const std::size_t end = text.find_last_not_of(' ');
  return textOf(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

// Each element is pushed as a double, so arrays of float, double or integer all arrive as plain
// JavaScript numbers.
template <class T, std::size_t N>
val numbers(const std::array<T, N>& values) {
  val array = val::array();
  for (const T value : values) array.call<void>("push", static_cast<double>(value));
  return array;
}

// The tensor is indexed from 1 to 3 in both places, as its call operator is used here; each row
// becomes an array of three numbers.
val rowsOf(const Tensor3& tensor) {
  val rows = val::array();
  for (int i = 1; i <= 3; ++i) {
    rows.call<void>("push",
                    numbers(std::array<float, 3>{tensor(i, 1), tensor(i, 2), tensor(i, 3)}));
  }
  return rows;
}

// The first and last records of an item are sent as doubles so the page can count records with
// ordinary numbers.
val recordsOf(const RecordSpan& span) {
  val records = val::object();
  records.set("first", static_cast<double>(span.first));
  records.set("last", static_cast<double>(span.last));
  return records;
}

// Any quantity other than Stress is named "strain".
const char* quantityName(TensorQuantity quantity) {
  return quantity == TensorQuantity::Stress ? "stress" : "strain";
}

const char* frameName(DirectionFrame frame) {
  // Other is handled after the switch, so the same "other" is also returned for a value outside
  // the enumeration.
  switch (frame) {
    case DirectionFrame::General: return "G";
    case DirectionFrame::Principal: return "P";
    case DirectionFrame::Other: break;
  }
  return "other";
}

// The item of a failed read, where the tensor's three rows count as one item
// of three and each direction as one item of its list.
const char* itemName(ProblemItem item) {
  // The three tensor rows share the name "row"; itemIndex tells them apart. ElasticConstants, and
  // anything unlisted, falls through to "constants".
  switch (item) {
    case ProblemItem::Kind: return "kind";
    case ProblemItem::Units: return "units";
    case ProblemItem::TensorRow1:
    case ProblemItem::TensorRow2:
    case ProblemItem::TensorRow3: return "row";
    case ProblemItem::DirectionCount: return "count";
    case ProblemItem::Direction: return "direction";
    case ProblemItem::ElasticConstants: break;
  }
  return "constants";
}

// Rows give 1 to 3 and a direction gives its own number from the failure, which is one-based, as
// failedRecords subtracts 1 from it. Every other item gives 0. A failure in the third direction
// thus reads as item "direction", index 3.
std::int64_t itemIndex(const ProblemReadFailure& failure) {
  switch (failure.item) {
    case ProblemItem::TensorRow1: return 1;
    case ProblemItem::TensorRow2: return 2;
    case ProblemItem::TensorRow3: return 3;
    case ProblemItem::Direction: return failure.direction;
    default: return 0;
  }
}

// The records the failed read took, so that the page can rewrite the item
// it stopped in; {0, 0} when it stopped in a free-text record before it.
const RecordSpan& failedRecords(const ProblemRecords& records, const ProblemReadFailure& failure) {
  // For a direction, failure.direction must be at least 1 and within records.directions, because
  // it is used minus one as the index.
  switch (failure.item) {
    case ProblemItem::Kind: return records.kind;
    case ProblemItem::Units: return records.units;
    case ProblemItem::TensorRow1: return records.rows[0];
    case ProblemItem::TensorRow2: return records.rows[1];
    case ProblemItem::TensorRow3: return records.rows[2];
    case ProblemItem::DirectionCount: return records.directionCount;
    case ProblemItem::Direction: return records.directions[failure.direction - 1];
    case ProblemItem::ElasticConstants: break;
  }
  return records.elastic;
}

// An empty read means the problem was read through, so there is no failure to show and the page
// gets null.
val failureOf(const ProblemRead& read, const ProblemRecords& records) {
  if (!read) return val::null();
  val failure = val::object();
  // The failure's number is narrowed to int and the record is sent as a double, both as JavaScript
  // numbers.
  failure.set("number", static_cast<int>(read->failure.number));
  failure.set("unit", read->failure.unitNumber);
  failure.set("record", static_cast<double>(read->failure.record));
  failure.set("item", val(itemName(read->item)));
  failure.set("index", static_cast<double>(itemIndex(*read)));
  failure.set("explanation", val(readFailureExplanation(*read)));
  failure.set("records", recordsOf(failedRecords(records, *read)));
  return failure;
}

// Whether the read got past `item` (entry `direction` of the list).
bool wasRead(const ProblemRead& read, ProblemItem item, std::int32_t direction = 0) {
  // This test relies on ProblemItem's enumerators being declared in the order the file's items are
  // read: every item before the failing one was read, and none after it. Inside the direction
  // list, only entries with a smaller number passed. With a failure in direction 3, direction 2
  // was read and direction 3 was not.
  if (!read) return true;
  if (read->item != item) return read->item > item;
  return item == ProblemItem::Direction && read->direction > direction;
}

// Each item is null until the read got past it, so a failed read still shows everything before the
// place it stopped.
val problemOf(const ProblemData& problem, const ProblemRead& read) {
  val shown = val::object();
  val titles = val::array();
  for (const std::string& title : problem.titles) titles.call<void>("push", textOf(title));
  shown.set("titles", titles);
  // "complete" is true only when the read finished without a failure.
  shown.set("complete", !read);
  shown.set("failure", failureOf(read, problem.records));
  const ProblemRecords& records = problem.records;
  val kind = val::null();
  if (wasRead(read, ProblemItem::Kind)) {
    kind = val::object();
    kind.set("value", problem.kind);
    kind.set("records", recordsOf(records.kind));
  }
  shown.set("kind", kind);
  val units = val::null();
  if (wasRead(read, ProblemItem::Units)) {
    units = val::object();
    units.set("text", fieldText(problem.unitsText));
    units.set("records", recordsOf(records.units));
  }
  shown.set("units", units);
  val tensor = val::null();
  // The tensor is shown only once its third row was read; a failure in row 2 leaves it null even
  // though row 1 was read.
  if (wasRead(read, ProblemItem::TensorRow3)) {
    tensor = val::object();
    tensor.set("rows", rowsOf(problem.tensor));
    val rowRecords = val::array();
    for (const RecordSpan& span : records.rows) rowRecords.call<void>("push", recordsOf(span));
    tensor.set("records", rowRecords);
  }
  shown.set("tensor", tensor);
  val count = val::null();
  if (wasRead(read, ProblemItem::DirectionCount)) {
    count = val::object();
    count.set("value", problem.directionCount);
    count.set("records", recordsOf(records.directionCount));
  }
  shown.set("directionCount", count);
  val directions = val::array();
  // The loop stops at the declared count or at the first entry not read, whichever comes first, so
  // the list holds only whole directions.
  for (std::int32_t number = 1;
       number <= problem.directionCount && wasRead(read, ProblemItem::Direction, number);
       ++number) {
    const DirectionEntry& entry = problem.directions[number - 1];
    val direction = val::object();
    direction.set("number", number);
    direction.set("frame", fieldText(entry.frame));
    direction.set("axes", val(frameName(frameOf(entry))));
    direction.set("components", numbers(entry.components));
    direction.set("unitVector", numbers(entry.unitVector));
    direction.set("records", recordsOf(records.directions[number - 1]));
    directions.call<void>("push", direction);
  }
  shown.set("directions", directions);
  val elastic = val::null();
  // Constants are shown only for kinds that convertsByHooke accepts, and only when the read got
  // past them.
  if (convertsByHooke(problem.kind) && wasRead(read, ProblemItem::ElasticConstants)) {
    elastic = val::object();
    elastic.set("E", static_cast<double>(problem.elastic.E));
    elastic.set("nu", static_cast<double>(problem.elastic.nu));
    elastic.set("records", recordsOf(records.elastic));
  }
  shown.set("elastic", elastic);
  return shown;
}

val vectorOf(const VectorAnalysis& analysis) {
  val vector = val::object();
  vector.set("vector", numbers(analysis.vector));
  vector.set("magnitude", static_cast<double>(analysis.magnitude));
  vector.set("normal", static_cast<double>(analysis.normal));
  vector.set("shear", static_cast<double>(analysis.shear));
  return vector;
}

// Which vectors a case carries depends on its frame. A general frame has its vector in the given
// axes. General and principal frames both have the principal-axes vector, unless the solve to
// principal axes was singular. Other frames have neither.
val caseOf(std::int32_t number, const DirectionAnalysis& analysis) {
  val shown = val::object();
  shown.set("number", number);
  shown.set("axes", val(frameName(analysis.frame)));
  const bool general = analysis.frame == DirectionFrame::General;
  const bool singular = analysis.toPrincipalAxes == LinearSolveStatus::Singular;
  const bool principal = analysis.frame != DirectionFrame::Other && !singular;
  shown.set("general", general ? vectorOf(analysis.general) : val::null());
  shown.set("singular", singular);
  shown.set("principalAxes", principal ? numbers(analysis.principalAxes) : val::null());
  shown.set("principal", principal ? vectorOf(analysis.principal) : val::null());
  return shown;
}

// The three invariants travel as one array in order first, second, third; the other values are set
// one by one under their own names.
val derivedOf(const DerivedValues& derived) {
  val shown = val::object();
  shown.set("invariants",
            numbers(std::array<double, 3>{derived.invariants.first, derived.invariants.second,
                                          derived.invariants.third}));
  shown.set("extremeShear", derived.extremeShear);
  shown.set("tresca", derived.tresca);
  shown.set("vonMises", derived.vonMises);
  shown.set("octahedralNormalStress", derived.octahedralNormalStress);
  shown.set("octahedralShearStress", derived.octahedralShearStress);
  shown.set("volumetricStrain", derived.volumetricStrain);
  shown.set("octahedralShearStrain", derived.octahedralShearStrain);
  return shown;
}

// No excess yields null, so the page can test the field directly.
val excessOf(const std::optional<MagnitudeExcess>& excess) {
  if (!excess) return val::null();
  val shown = val::object();
  shown.set("largest", excess->largest);
  shown.set("limit", excess->limit);
  return shown;
}

// Cases are numbered from 1, and entry n is taken from pass.cases[n - 1] up to the pass's
// direction count.
val passOf(int number, const PassAnalysis& pass, const PassCompanion& companion, bool inReport,
           const std::optional<MagnitudeExcess>& excess) {
  val shown = val::object();
  shown.set("number", number);
  shown.set("kind", pass.kind);
  shown.set("quantity", val(quantityName(quantityOf(pass.kind))));
  shown.set("inReport", inReport);
  shown.set("tensor", rowsOf(pass.tensor));
  shown.set("polynomial", numbers(pass.polynomial));
  shown.set("converged", pass.converged);
  shown.set("principal", numbers(pass.principal.ordered));
  val cosines = val::array();
  for (const std::array<Real, 3>& row : pass.principal.cosines) {
    cosines.call<void>("push", numbers(row));
  }
  shown.set("cosines", cosines);
  shown.set("extremeShear", static_cast<double>(pass.extremeShear));
  shown.set("derived", derivedOf(pass.derived));
  val cases = val::array();
  for (std::int32_t entry = 1; entry <= pass.directionCount; ++entry) {
    cases.call<void>("push", caseOf(entry, pass.cases[entry - 1]));
  }
  shown.set("cases", cases);
  shown.set("reportedCases", pass.caseCount);
  // singularCase is the number of the last reported case when the pass stopped singular. Otherwise
  // it is 0, which no case uses because cases start at 1.
  shown.set("singularCase", pass.singular ? pass.caseCount : 0);
  shown.set("companion", web::passCompanionValue(companion));
  shown.set("excess", excessOf(excess));
  return shown;
}

val conversionOf(const std::optional<ConvertedTensor>& conversion,
                 const std::optional<companion::HookeSubstitution>& hooke) {
  // Without a conversion there is nothing to show. With one, the Hooke substitution may still be
  // null on its own.
  if (!conversion) return val::null();
  val shown = val::object();
  shown.set("quantity", val(quantityName(conversion->quantity)));
  shown.set("E", static_cast<double>(conversion->elastic.E));
  shown.set("nu", static_cast<double>(conversion->elastic.nu));
  shown.set("G", static_cast<double>(conversion->elastic.G));
  shown.set("lambda", static_cast<double>(conversion->elastic.lambda));
  shown.set("linearInvariant", static_cast<double>(conversion->linearInvariant));
  shown.set("tensor", rowsOf(conversion->tensor));
  shown.set("hooke", hooke ? web::hookeValue(*hooke) : val::null());
  return shown;
}

// The report shows the second pass when it read the constants and the first
// pass did not stop it.
val analysisOf(const MemoryRun& run) {
  // The companion is built once for the whole run, and its passes are indexed in step with the
  // analysis's passes.
  const ProblemAnalysis& analysis = run.analysis;
  const ProblemCompanion companion = problemCompanionOf(analysis, run.problem);
  val passes = val::array();
  for (int number = 1; number <= analysis.passCount; ++number) {
    // Pass 1 always counts as in the report. A later pass counts only when the read did not fail
    // and the first pass did not end singular. With two passes and a singular first pass, pass 2
    // is marked false.
    const bool inReport = number == 1 || (!run.readFailure && !analysis.passes[0].singular);
    passes.call<void>(
        "push", passOf(number, analysis.passes[number - 1], companion.passes[number - 1], inReport,
                       magnitudeExcess(analysis, number)));
  }
  val shown = val::object();
  shown.set("passes", passes);
  shown.set("conversion", conversionOf(analysis.conversion, companion.conversion));
  shown.set("conventions", web::companionConventions());
  return shown;
}

// Each doubt becomes a fixed code for the page; the last enumerator, and any value outside the
// enumeration, gives "poisson-out-of-range".
const char* doubtCode(DoubtKind kind) {
  switch (kind) {
    case DoubtKind::DecimalComma: return "decimal-comma";
    case DoubtKind::TensorNotSymmetric: return "tensor-not-symmetric";
    case DoubtKind::FrameNotGOrP: return "frame-not-g-or-p";
    case DoubtKind::ModulusNotPositive: return "modulus-not-positive";
    case DoubtKind::PoissonOutOfRange: break;
  }
  return "poisson-out-of-range";
}

// The last enumerator, and any value outside the enumeration, gives "results-out-of-range".
const char* faultCode(PassFault fault) {
  switch (fault) {
    case PassFault::TensorNotFinite: return "tensor-not-finite";
    case PassFault::ConvertedNotFinite: return "converted-not-finite";
    case PassFault::OutOfRange: break;
  }
  return "results-out-of-range";
}

const char* codeOf(const Warning& warning) {
  // An undrawn pass is named by its fault's code. A pointless case is named by its cause: a zero
  // length gives "zero-length-direction" and anything else "direction-out-of-range".
  switch (warning.topic) {
    case WarningTopic::Doubt: return doubtCode(warning.doubt.kind);
    case WarningTopic::PointlessCase:
      return warning.pointless.cause == PointlessCause::ZeroLength ? "zero-length-direction"
                                                                   : "direction-out-of-range";
    case WarningTopic::UndrawnPass: break;
  }
  return faultCode(warning.fault);
}

// Each warning carries the pass it concerns. It also carries the case, for pointless cases only,
// and the direction, for doubts only; both are 0 otherwise.
val warningsOf(const ProblemAssessment& assessment) {
  val warnings = val::array();
  for (const Warning& facts : assessment.warnings) {
    const bool doubt = facts.topic == WarningTopic::Doubt;
    val warning = val::object();
    warning.set("code", val(codeOf(facts)));
    warning.set("pass", facts.pass);
    warning.set("case",
                facts.topic == WarningTopic::PointlessCase ? facts.pointless.caseNumber : 0);
    warning.set("direction", doubt ? facts.doubt.direction : 0);
    val lines = val::array();
    if (doubt) {
      lines.call<void>("push", static_cast<double>(facts.doubt.line));
      if (facts.doubt.otherLine != 0 && facts.doubt.otherLine != facts.doubt.line) {
        lines.call<void>("push", static_cast<double>(facts.doubt.otherLine));
      }
    }
    warning.set("lines", lines);
    // The text comes from the same message function the picture uses, so page and picture word
    // each warning alike.
    warning.set("text", val(mohr::warningMessage(facts)));
    warnings.call<void>("push", warning);
  }
  return warnings;
}

// The data file's fixed limits, so the page can bound its form: the counts as they are, the
// lengths as doubles, and the first and last kinds accepted.
val limits() {
  val shown = val::object();
  shown.set("directions", maxDirections);
  shown.set("unitsLength", static_cast<double>(unitsTextLength));
  shown.set("titles", titleCount);
  shown.set("titleLength", static_cast<double>(titleLength));
  shown.set("firstKind", stressOnly);
  shown.set("lastKind", strainConverted);
  return shown;
}

// What the picture drew, pass by pass: the page's older view of the passes.
val drawnPasses(const mohr::PictureInMemory& picture) {
  // Only the drawn passes appear here, with their stress flag, units text and principal values.
  val passes = val::array();
  for (const mohr::PassValues& pass : picture.passes) {
    val shown = val::object();
    shown.set("stress", pass.stress);
    shown.set("units", textOf(pass.units));
    shown.set("values", numbers(pass.principal));
    passes.call<void>("push", shown);
  }
  return passes;
}

// The strengths as the page names them, in the order of its fields.
struct StrengthKey {
  // The page's field name for each strength.
  const char* key;
  criteria::StrengthName strength;
};

// strengthsOf walks this array in order, so refusals reach the page in the order of the page's
// fields.
constexpr std::array<StrengthKey, 5> strengthKeys{{
    {"yield", criteria::StrengthName::yield},
    {"tension", criteria::StrengthName::tension},
    {"compression", criteria::StrengthName::compression},
    {"cohesion", criteria::StrengthName::cohesion},
    {"friction", criteria::StrengthName::friction},
}};

// The strengths typed on the page: those that can be used, and why each of
// the others cannot, `[{strength, text}]`; a cohesion or a friction angle
// without the other is said beside it.
struct TypedStrengths {
  // Only values that were read without refusal are set in accepted.
  criteria::Strengths accepted;
  val refusals = val::array();
};

// A strength missing from the table falls back to the last key, "friction".
const char* strengthKey(criteria::StrengthName strength) {
  for (const StrengthKey& named : strengthKeys) {
    if (named.strength == strength) return named.key;
  }
  return strengthKeys.back().key;
}

// Each refusal is appended to the list carried with the strengths, so all refusals of one call
// stay together.
void addRefusal(TypedStrengths& strengths, criteria::StrengthName strength, std::string text) {
  val refusal = val::object();
  refusal.set("strength", val(strengthKey(strength)));
  refusal.set("text", val(std::move(text)));
  strengths.refusals.call<void>("push", refusal);
}

TypedStrengths strengthsOf(const val& typed) {
  TypedStrengths result;
  // With no strengths object at all, nothing is accepted and nothing is refused.
  if (typed.isUndefined() || typed.isNull()) return result;
  for (const StrengthKey& named : strengthKeys) {
    const val text = typed[named.key];
    // A field that is not a string, or is empty, counts as not typed, and it is neither read nor
    // refused.
    if (!text.isString() || text.as<std::string>().empty()) continue;
    const strength_input::StrengthEntry entry =
        strength_input::readStrength(named.strength, text.as<std::string>());
    if (entry.value) {
      strength_input::setStrength(result.accepted, named.strength, *entry.value);
    } else {
      addRefusal(result, named.strength, criteria::refusalText(*entry.refusal));
    }
  }
  // The pairing check runs only after every field is read, and it names the single strength
  // unpairedStrength returns, adding one refusal at most.
  if (const auto unpaired = criteria::unpairedStrength(result.accepted)) {
    addRefusal(result, *unpaired, criteria::unpairedFieldsText());
  }
  return result;
}

// The element names of the page's criteria, `factor-` before each.
const char* criterionKey(criteria::Criterion criterion) {
  // The last enumerator, and any value outside the enumeration, gives "mohr-coulomb".
  switch (criterion) {
    case criteria::Criterion::vonMises: return "von-mises";
    case criteria::Criterion::tresca: return "tresca";
    case criteria::Criterion::rankine: return "rankine";
    case criteria::Criterion::coulombMohr: return "coulomb-mohr";
    case criteria::Criterion::modifiedMohr: return "mohr-modificado";
    case criteria::Criterion::druckerPrager: return "drucker-prager";
    case criteria::Criterion::mohrCoulomb: break;
  }
  return "mohr-coulomb";
}

const char* groupKey(criteria::MaterialGroup group) {
  // The last enumerator, and any value outside the enumeration, gives "pressure-sensitive".
  switch (group) {
    case criteria::MaterialGroup::ductile: return "ductile";
    case criteria::MaterialGroup::brittle: return "brittle";
    case criteria::MaterialGroup::pressureSensitive: break;
  }
  return "pressure-sensitive";
}

// The factors of the first pass the assessment measured, each with the text
// the picture writes for it, so that page and picture agree; the groups of
// materials in their order, each with what governs in it; the smallest
// factor of all, which the page's summary shows; and the numbers the worked
// solution writes the factors' formulas with.
val criteriaOf(const ProblemAssessment& assessment, const TypedStrengths& strengths,
               const ProblemAnalysis& analysis) {
  int pass = 0;
  // Counting down and overwriting leaves the lowest-numbered pass that has criteria. With criteria
  // in passes 2 and 3, pass ends as 2; with none, it stays 0.
  for (int number = assessment.passCount; number >= 1; --number) {
    if (assessment.passes[number - 1].criteria) pass = number;
  }
  val factors = val::array();
  val groups = val::array();
  val smallest = val::null();
  val substitution = val::null();
  // When no pass was measured, factors and groups stay empty arrays and both governing and
  // substitution stay null.
  if (pass != 0) {
    const PassCriteria& measured = *assessment.passes[pass - 1].criteria;
    substitution = web::factorSubstitutionValue(
        factorSubstitutionOf(analysis.passes[pass - 1], measured, strengths.accepted));
    if (measured.factors.governing) smallest = val(criterionKey(*measured.factors.governing));
    for (const criteria::SafetyFactor& factor : measured.factors.factors) {
      val shown = val::object();
      shown.set("criterion", val(criterionKey(factor.criterion)));
      shown.set("group", val(groupKey(criteria::groupOf(factor.criterion))));
      shown.set("name", val(std::string(criteria::criterionName(factor.criterion))));
      // A factor without a value is sent as null. "given" is false only when the reason is that a
      // strength was not given.
      shown.set("value", factor.value ? val(*factor.value) : val::null());
      shown.set("text", val(mohr::factorText(factor)));
      shown.set("given", factor.reason != criteria::NoFactor::notGiven);
      shown.set("reason", val(std::string(criteria::noFactorText(factor.reason))));
      factors.call<void>("push", shown);
    }
    // Groups follow allMaterialGroups' order, each with its governing criterion or null when none
    // governs in it.
    for (const criteria::MaterialGroup group : criteria::allMaterialGroups) {
      val shown = val::object();
      shown.set("group", val(groupKey(group)));
      shown.set("name", val(std::string(criteria::materialGroupName(group))));
      const auto& governing = measured.governingIn(group);
      shown.set("governing", governing ? val(criterionKey(*governing)) : val::null());
      groups.call<void>("push", shown);
    }
  }
  val shown = val::object();
  shown.set("refusals", strengths.refusals);
  shown.set("pass", pass);
  shown.set("factors", factors);
  shown.set("groups", groups);
  shown.set("governing", smallest);
  shown.set("substitution", substitution);
  return shown;
}

// The page's settings, {fileName, strengths}: the data file's name as the
// diagnostics show it, and the strengths' texts as typed.
val analyseDataFile(const std::string& bytes, const val& settings) {
  // The same file name goes to both the report's and the picture's settings, so both sets of
  // diagnostics name the file alike.
  const std::string name = settings["fileName"].as<std::string>();
  const TypedStrengths strengths = strengthsOf(settings["strengths"]);
  // One call produces the report's run, the picture's assessment and the picture; everything below
  // reads from these three.
  const ReportAndPicture both =
      reportAndPicture(bytes, ReportSettings{name}, PictureSettings{name, strengths.accepted});
  const MemoryRun& run = both.report;
  const mohr::DataFilePicture& drawn = both.drawn;
  const mohr::PictureInMemory& picture = both.picture;
  val result = val::object();
  result.set("report", bytesOf(run.report));
  result.set("console", bytesOf(run.console));
  result.set("status", run.status);
  result.set("failure", failureOf(run.readFailure, run.problem.records));
  result.set("picture", val(picture.svg));
  result.set("pictureConsole", val(picture.console));
  result.set("pictureStatus", picture.status);
  result.set("passes", drawnPasses(picture));
  result.set("problem", problemOf(run.problem, run.problemRead));
  // The analysis is null only when the read failed before any pass was analysed; a failed read
  // with passes still sends them.
  result.set("analysis",
             run.problemRead && run.analysis.passCount == 0 ? val::null() : analysisOf(run));
  // Criteria and warnings both come from the picture's assessment, so the page shows what the
  // picture judged.
  result.set("criteria", criteriaOf(drawn.assessment, strengths, run.analysis));
  result.set("warnings", warningsOf(drawn.assessment));
  result.set("limits", limits());
  return result;
}

// Any unit other than "mm/m" or "adimensional", "microdeformacion" included, is taken as
// microstrain.
GaugeUnit gaugeUnitNamed(const std::string& unit) {
  if (unit == "mm/m") return GaugeUnit::MillimetrePerMetre;
  if (unit == "adimensional") return GaugeUnit::Strain;
  return GaugeUnit::Microstrain;
}

// A strain rosette's readings, layout "rectangular" (0, 45 and 90 degrees)
// or "delta" (0, 60 and 120), in the unit "microdeformacion", "mm/m" or
// "adimensional", and Poisson's ratio (NaN when not given), to the strains
// of its point; ezz, on a free surface, null when there is none.
val rosetteStrainsOf(const std::string& layout, const std::string& unit, double a, double b,
                     double c, double nu) {
  // Any layout other than "delta" is rectangular, and a NaN ratio becomes no ratio at all.
  const RosetteStrains strains = rosetteStrains(
      layout == "delta" ? RosetteLayout::Delta : RosetteLayout::Rectangular, gaugeUnitNamed(unit),
      {a, b, c}, std::isnan(nu) ? std::nullopt : std::optional<double>(nu));
  val shown = val::object();
  shown.set("exx", strains.exx);
  shown.set("eyy", strains.eyy);
  shown.set("gammaXy", strains.gammaXy);
  shown.set("exy", strains.exy);
  // With no ezz the page gets null, never a number.
  shown.set("ezz", strains.ezz ? val(*strains.ezz) : val::null());
  return shown;
}

}  // namespace

// The page sees three functions; tensorInAxes is bound straight from the companion's values.
EMSCRIPTEN_BINDINGS(tensor3d_engine) {
  emscripten::function("analyseDataFile", &analyseDataFile);
  emscripten::function("rosetteStrains", &rosetteStrainsOf);
  emscripten::function("tensorInAxes", &web::tensorInAxes);
}
