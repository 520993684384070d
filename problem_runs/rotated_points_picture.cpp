#include "problem_runs/rotated_points_picture.hpp"

#include <cstddef>

#include "mohr/picture_texts.hpp"
#include "mohr/svg_picture.hpp"
#include "problem_runs/report_and_picture.hpp"

namespace tensor3d {

std::string rotatedPointsPicture(std::string_view dataBytes,
                                 const std::array<NewAxisPlane, 3>& planes) {
  // The data file goes the way engine.analyse takes it, so that the panel is
  // the one the page's picture shows.
  const ReportAndPicture both = reportAndPicture(dataBytes, {}, {});
  const std::vector<mohr::Panel>& panels = both.drawn.problem.picture.panels;
  if (panels.empty() || panels.front().pass != 1) return {};
  // The circles and the table stay the pass's; its directions' points and
  // their notes give way to the three planes.
  mohr::Panel panel = panels.front();
  panel.points.clear();
  panel.pointless.clear();
  for (std::size_t i = 0; i < planes.size(); ++i) {
    panel.points.push_back({static_cast<std::int32_t>(i + 1), static_cast<float>(planes[i].normal),
                            static_cast<float>(planes[i].shear), mohr::texts::newAxisNames[i]});
  }
  return mohr::svgPicture({{panel}, {}});
}

}  // namespace tensor3d
