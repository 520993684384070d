#include "mohr/point_label_places.hpp"

#include <algorithm>
#include <array>

#include "mohr/panel_layout.hpp"

namespace tensor3d::mohr {
namespace {

// A halo reaches 1.5 pixels beyond its glyphs: boxes this far apart keep
// their halos apart.
constexpr double labelGap = 3;

struct Candidate {
  double distance;  // from the spot to the box's nearer corner, along both axes
  bool below;
  TextAnchor anchor;  // Start: right of the spot, End: left of it
};

// The first is the place of every label that crowds nothing, so that an
// uncrowded picture looks as it always did; nearer corners come before
// further ones.
constexpr std::array<Candidate, 8> candidates = {{
    {6, false, TextAnchor::Start},
    {6, true, TextAnchor::Start},
    {6, false, TextAnchor::End},
    {6, true, TextAnchor::End},
    {14, false, TextAnchor::Start},
    {14, true, TextAnchor::Start},
    {14, false, TextAnchor::End},
    {14, true, TextAnchor::End},
}};

PlacedText placedAt(const LabelledSpot& spot, const Candidate& candidate) {
  const double x = candidate.anchor == TextAnchor::End ? spot.x - candidate.distance
                                                       : spot.x + candidate.distance;
  const double baseline = candidate.below ? spot.y + candidate.distance +
                                                layout::pointLabelFontSize * layout::digitHeight
                                          : spot.y - candidate.distance;
  return {x, baseline, candidate.anchor, spot.text};
}

}  // namespace

std::vector<PlacedText> pointLabelPlaces(std::span<const LabelledSpot> spots,
                                         std::span<const TextBox> keepClearOf) {
  std::vector<TextBox> taken(keepClearOf.begin(), keepClearOf.end());
  std::vector<PlacedText> places;
  for (const LabelledSpot& spot : spots) {
    PlacedText chosen = placedAt(spot, candidates.front());
    for (const Candidate& candidate : candidates) {
      PlacedText place = placedAt(spot, candidate);
      const TextBox box = textBox(place, layout::pointLabelFontSize);
      const bool free = std::none_of(taken.begin(), taken.end(), [&](const TextBox& other) {
        return crowds(box, other, labelGap);
      });
      if (free) {
        chosen = std::move(place);
        break;
      }
    }
    taken.push_back(textBox(chosen, layout::pointLabelFontSize));
    places.push_back(std::move(chosen));
  }
  return places;
}

}  // namespace tensor3d::mohr
