// The Mohr-circle picture of a problem as one standalone SVG document.
#pragma once

#include <string>

#include "mohr/mohr_model.hpp"

namespace tensor3d::mohr {

// The whole document, UTF-8: the panels stacked top to bottom in pass order.
std::string svgPicture(const Picture& picture);

}  // namespace tensor3d::mohr
