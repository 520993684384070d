// One panel of the picture: the Mohr plot of one analysed tensor.
#pragma once

#include <string>

#include "mohr/mohr_model.hpp"

namespace tensor3d::mohr {

struct PanelDrawing {
  std::string content;  // elements in panel coordinates, (0, 0) at the top left
  double height;        // whole pixels
};

PanelDrawing drawPanel(const Panel& panel);

}  // namespace tensor3d::mohr
