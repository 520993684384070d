#include "batch_command/batch_settings.hpp"

#include <array>
#include <charconv>

#include "batch/table_numbers.hpp"
#include "batch_command/command_texts.hpp"
#include "strength_input/strength_options.hpp"

namespace tensor3d::lote {
namespace {

constexpr std::array<std::string_view, 11> valueNames{
    "id",     "columnas", "galgas", "cifras",        "separador", "decimal",
    "roseta", "lugar",    "young",  "unidad-galgas", "poisson"};

// A value typed with either decimal mark, as the page's fields are.
std::optional<double> realNumber(std::string_view text) {
  double value = 0;
  const bool comma = text.find(',') != std::string_view::npos;
  if (batch::readNumber(text, comma, value) != batch::NumberFailure::none) return std::nullopt;
  return value;
}

std::optional<batch::Separator> separatorNamed(std::string_view name) {
  if (name == "coma") return batch::Separator::comma;
  if (name == "punto-y-coma") return batch::Separator::semicolon;
  if (name == "tabulador") return batch::Separator::tab;
  if (name == "blancos") return batch::Separator::blanks;
  return std::nullopt;
}

std::optional<bool> decimalCommaNamed(std::string_view name) {
  if (name == "coma") return true;
  if (name == "punto") return false;
  return std::nullopt;
}

std::optional<RosetteLayout> layoutNamed(std::string_view name) {
  if (name == "rectangular") return RosetteLayout::Rectangular;
  if (name == "delta") return RosetteLayout::Delta;
  return std::nullopt;
}

// The names of the page's choice of the readings' unit.
std::optional<GaugeUnit> gaugeUnitNamed(std::string_view name) {
  if (name == "microdeformacion") return GaugeUnit::Microstrain;
  if (name == "mm/m") return GaugeUnit::MillimetrePerMetre;
  if (name == "adimensional") return GaugeUnit::Strain;
  return std::nullopt;
}

std::optional<bool> freeSurfaceNamed(std::string_view name) {
  if (name == "superficie-libre") return true;
  if (name == "deformacion-plana") return false;
  return std::nullopt;
}

std::string badValue(std::string_view name, std::string_view value) {
  std::string text(texts::badValue);
  (text += "--") += name;
  text += texts::afterOption;
  text += value;
  return text;
}

// "KEY=NAME,KEY=NAME": each pair named in turn.
std::optional<std::string> chooseColumns(BatchSettings& settings, std::string_view pairs) {
  while (true) {
    const std::size_t comma = pairs.find(',');
    const std::string_view pair = pairs.substr(0, comma);
    const std::size_t equals = pair.find('=');
    if (equals == std::string_view::npos) return std::string(texts::columnPairExpected) += pair;
    if (auto problem = chooseColumn(settings, pair.substr(0, equals), pair.substr(equals + 1)))
      return problem;
    if (comma == std::string_view::npos) return std::nullopt;
    pairs.remove_prefix(comma + 1);
  }
}

// "A,B,C": the gauges' columns in turn.
std::optional<std::string> chooseGauges(BatchSettings& settings, std::string_view value) {
  std::string_view columns = value;
  for (const std::string_view key : {"a", "b", "c"}) {
    const std::size_t comma = columns.find(',');
    if ((comma == std::string_view::npos) != (key == "c")) return badValue("galgas", value);
    if (auto problem = chooseColumn(settings, key, columns.substr(0, comma))) return problem;
    columns.remove_prefix(comma == std::string_view::npos ? columns.size() : comma + 1);
  }
  return std::nullopt;
}

bool takeRosetteValue(BatchSettings& settings, std::string_view name, std::string_view value) {
  settings.rosetteValueGiven = true;
  if (name == "lugar") {
    const auto free = freeSurfaceNamed(value);
    if (free) settings.freeSurface = *free;
    return free.has_value();
  }
  if (name == "unidad-galgas") {
    const auto unit = gaugeUnitNamed(value);
    if (unit) settings.gaugeUnit = *unit;
    return unit.has_value();
  }
  const auto number = realNumber(value);
  if (name == "young") {
    if (number && *number > 0) settings.modulus = number;
    return settings.modulus.has_value();
  }
  // Beyond (-1, 0.5) the material's moduli are not positive.
  if (number && *number > -1.0 && *number < 0.5) settings.poisson = number;
  return settings.poisson.has_value();
}

}  // namespace

std::optional<unsigned> wholeNumberIn(std::string_view text, unsigned low, unsigned high) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

bool turnOn(BatchSettings& settings, std::string_view name) {
  if (name == "deformaciones") {
    settings.kind = batch::TensorKind::strain;
  } else if (name == "ingenieril") {
    settings.engineeringShear = true;
  } else if (name == "conservar") {
    settings.keepColumns = true;
  } else if (name == "direcciones") {
    settings.directions = true;
  } else if (name == "medidas") {
    settings.measures = true;
  } else {
    return false;
  }
  return true;
}

bool takesValue(std::string_view name) {
  for (const std::string_view known : valueNames) {
    if (name == known) return true;
  }
  return strength_input::isStrengthOption(std::string("--") += name);
}

std::optional<std::string> takeSetting(BatchSettings& settings, std::string_view name,
                                       std::string_view value) {
  if (name == "id") return chooseColumn(settings, "id", value);
  if (name == "columnas") return chooseColumns(settings, value);
  if (name == "galgas") {
    settings.rosetteValueGiven = true;
    return chooseGauges(settings, value);
  }
  bool taken = false;
  if (name == "cifras") {
    const auto digits = wholeNumberIn(value, 1, 17);
    if (digits) settings.digits = static_cast<int>(*digits);
    taken = digits.has_value();
  } else if (name == "separador") {
    settings.dialect.separator = separatorNamed(value);
    taken = settings.dialect.separator.has_value();
  } else if (name == "decimal") {
    settings.dialect.decimalComma = decimalCommaNamed(value);
    taken = settings.dialect.decimalComma.has_value();
  } else if (name == "roseta") {
    settings.rosette = layoutNamed(value);
    taken = settings.rosette.has_value();
  } else if (name == "lugar" || name == "unidad-galgas" || name == "young" || name == "poisson") {
    taken = takeRosetteValue(settings, name, value);
  } else {
    if (!settings.strengths) settings.strengths.emplace();
    return strength_input::readStrengthOption(std::string("--") += name, value,
                                              *settings.strengths);
  }
  if (taken) return std::nullopt;
  return badValue(name, value);
}

std::optional<std::string> chooseColumn(BatchSettings& settings, std::string_view key,
                                        std::string_view column) {
  const auto role = batch::roleKeyed(key);
  if (!role) return std::string(texts::unknownColumnKey) += key;
  auto& named = settings.columns.names[static_cast<std::size_t>(*role)];
  if (column.empty()) return std::string(texts::emptyColumnName) += key;
  if (named && *named != column) return std::string(texts::columnNamedTwice) += key;
  named = std::string(column);
  return std::nullopt;
}

std::optional<std::string> settingsProblem(const BatchSettings& settings) {
  if (settings.engineeringShear && settings.kind != batch::TensorKind::strain) {
    return std::string(texts::engineeringWithoutStrains);
  }
  if (settings.strengths && settings.kind == batch::TensorKind::strain) {
    return std::string(texts::strengthsWithStrains);
  }
  if (settings.strengths) {
    if (auto problem = strength_input::strengthsProblem(*settings.strengths)) return problem;
  }
  bool gaugesNamed = false;
  bool componentsNamed = false;
  for (std::size_t k = 0; k < batch::roleCount; ++k) {
    if (!settings.columns.names[k]) continue;
    if (k >= static_cast<std::size_t>(batch::ColumnRole::a)) gaugesNamed = true;
    if (k < static_cast<std::size_t>(batch::ColumnRole::id)) componentsNamed = true;
  }
  if (!settings.rosette) {
    if (settings.rosetteValueGiven || gaugesNamed) return std::string(texts::rosetteValuesAlone);
    return std::nullopt;
  }
  if (settings.kind == batch::TensorKind::strain) return std::string(texts::rosetteWithStrains);
  if (componentsNamed) return std::string(texts::rosetteComponentsNamed);
  if (!settings.modulus || !settings.poisson) return std::string(texts::rosetteWithoutModuli);
  return std::nullopt;
}

batch::ColumnRequest columnRequest(const BatchSettings& settings) {
  return {settings.kind, settings.rosette.has_value(), settings.columns};
}

std::optional<batch::RosetteSettings> rosetteOf(const BatchSettings& settings) {
  if (!settings.rosette) return std::nullopt;
  return batch::RosetteSettings{*settings.rosette, settings.gaugeUnit, settings.freeSurface,
                                settings.modulus.value_or(0.0), settings.poisson.value_or(0.0)};
}

}  // namespace tensor3d::lote
