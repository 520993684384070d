// What a run of a table is asked to do, as one typed value: tensor3d-lote's
// command line fills it option by option, the page's engine from the Lote
// part's fields, by the same functions, so that an option and a field mean
// the same and are refused with the same words. A setting is named as its
// option, without the dashes ("fluencia", "columnas", "conservar").
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "batch/block_analysis.hpp"
#include "batch/column_choice.hpp"
#include "batch/rosette_rows.hpp"
#include "batch/table_columns.hpp"
#include "batch/table_dialect.hpp"
#include "batch/table_kind.hpp"
#include "criteria/strengths.hpp"

namespace tensor3d::lote {

struct BatchSettings {
  batch::TensorKind kind = batch::TensorKind::stress;
  bool engineeringShear = false;
  // The columns named (--columnas, --id, --galgas).
  batch::ColumnChoice columns;
  bool keepColumns = false;
  bool directions = false;
  // The mean, triaxiality, Lode angle and largest magnitude columns.
  bool measures = false;
  int digits = 17;
  batch::DialectChoice dialect;
  // Given when at least one strength was.
  std::optional<criteria::Strengths> strengths;
  // A table of rosette readings: --roseta's layout, and the values that go
  // with it (--unidad-galgas, --lugar, --young, --poisson), as given.
  std::optional<RosetteLayout> rosette;
  GaugeUnit gaugeUnit = GaugeUnit::Microstrain;
  bool freeSurface = true;
  std::optional<double> modulus;
  std::optional<double> poisson;
  // A rosette's value (or --galgas) was given.
  bool rosetteValueGiven = false;
};

// A whole number within [low, high], as an option's value gives it.
std::optional<unsigned> wholeNumberIn(std::string_view text, unsigned low, unsigned high);

// The columns the settings ask a header for.
batch::ColumnRequest columnRequest(const BatchSettings& settings);

// Whether `name` is a setting that is on or off (deformaciones, ingenieril,
// conservar, direcciones, medidas); it is turned on.
bool turnOn(BatchSettings& settings, std::string_view name);

// Whether `name` is a setting that takes a value.
bool takesValue(std::string_view name);

// Takes `value` as the setting `name` (one that takes a value); otherwise
// why not, as a console message in ASCII.
std::optional<std::string> takeSetting(BatchSettings& settings, std::string_view name,
                                       std::string_view value);

// Names the header's column `column` for the role `key` (id, xx, yy, zz, xy,
// yz, xz, a, b, c): one pair of --columnas.
std::optional<std::string> chooseColumn(BatchSettings& settings, std::string_view key,
                                        std::string_view column);

// Once every setting is taken: what does not go together, or is missing.
std::optional<std::string> settingsProblem(const BatchSettings& settings);

// The rosette the settings describe, when they describe one; only once
// settingsProblem has nothing to say.
std::optional<batch::RosetteSettings> rosetteOf(const BatchSettings& settings);

}  // namespace tensor3d::lote
