#include "batch/column_spellings.hpp"

#include <array>
#include <string>

#include "batch/column_names.hpp"

namespace tensor3d::batch {
namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowered(std::string_view name) {
  std::string text(name);
  for (char& c : text) c = lower(c);
  return text;
}

constexpr std::string_view blanks = " \t";

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The axes of xx, yy, zz, xy, yz, xz, by letters and by numbers; a shear's
// pair is read in either order.
constexpr std::array<std::string_view, 6> letterAxes{"xx", "yy", "zz", "xy", "yz", "xz"};
constexpr std::array<std::string_view, 6> numberAxes{"11", "22", "33", "12", "23", "13"};

std::optional<std::size_t> axesIndex(std::string_view axes) {
  if (axes.size() == 1) {
    const std::size_t axis = std::string_view("xyz").find(axes[0]);
    if (axis != std::string_view::npos) return axis;
    return std::nullopt;
  }
  if (axes.size() != 2) return std::nullopt;
  const std::string swapped{axes[1], axes[0]};
  for (std::size_t k = 0; k < 6; ++k) {
    for (const std::string_view known : {letterAxes[k], numberAxes[k]}) {
      if (axes == known || swapped == known) return k;
    }
  }
  return std::nullopt;
}

constexpr std::array<std::string_view, 1> stressLetters{"s"};
constexpr std::array<std::string_view, 2> strainLetters{"le", "e"};

constexpr std::array<std::string_view, 6> placeNames{"element", "elem", "elemento",
                                                     "node",    "nodo", "punto"};
constexpr std::array<std::string_view, 4> instantNames{"t", "tiempo", "instante", "time"};

}  // namespace

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::string_view bareName(std::string_view name) {
  name = trimmed(name);
  for (const auto& [open, close] : {std::pair{'(', ')'}, std::pair{'[', ']'}}) {
    const std::size_t start = name.rfind(open);
    if (start != std::string_view::npos && start > 0 && name.back() == close) {
      return trimmed(name.substr(0, start));
    }
  }
  return name;
}

std::optional<Spelled> componentSpelled(std::string_view name, TensorKind kind) {
  const std::string text = lowered(bareName(name));
  const auto& own = kind == TensorKind::stress ? names::stressComponents : names::strainComponents;
  for (std::size_t naming = 0; naming < own.size(); ++naming) {
    for (std::size_t k = 0; k < 6; ++k) {
      if (text == own[naming][k]) {
        return Spelled{k, naming == 0 ? SpellingRank::first : SpellingRank::second};
      }
    }
  }
  std::string_view rest(text);
  if (const std::size_t dash = rest.rfind('-'); dash != std::string_view::npos) {
    rest.remove_prefix(dash + 1);
  }
  const auto try_letters = [&](const auto& letters) -> std::optional<Spelled> {
    for (const std::string_view letter : letters) {
      if (!rest.starts_with(letter)) continue;
      std::string_view axes = rest.substr(letter.size());
      if (axes.starts_with('_')) axes.remove_prefix(1);
      if (const auto k = axesIndex(axes)) return Spelled{*k, SpellingRank::other};
    }
    return std::nullopt;
  };
  return kind == TensorKind::stress ? try_letters(stressLetters) : try_letters(strainLetters);
}

std::optional<Spelled> gaugeSpelled(std::string_view name) {
  std::string text = lowered(bareName(name));
  for (const std::string_view prefix : {"galga", "g"}) {
    if (text.size() > prefix.size() && text.starts_with(prefix)) {
      text.erase(0, prefix.size());
      break;
    }
  }
  if (!text.empty() && (text.front() == '_' || text.front() == ' ' || text.front() == '-')) {
    text.erase(0, 1);
  }
  for (std::size_t k = 0; k < names::gauges.size(); ++k) {
    if (text == names::gauges[k]) {
      return Spelled{k, text.size() == name.size() ? SpellingRank::first : SpellingRank::other};
    }
  }
  return std::nullopt;
}

std::optional<SpellingRank> identifierSpelled(std::string_view name) {
  const std::string text = lowered(bareName(name));
  if (text == names::defaultId) return SpellingRank::first;
  for (const std::string_view known : placeNames) {
    if (text == known) return SpellingRank::second;
  }
  for (const std::string_view known : instantNames) {
    if (text == known) return SpellingRank::other;
  }
  return std::nullopt;
}

}  // namespace tensor3d::batch
