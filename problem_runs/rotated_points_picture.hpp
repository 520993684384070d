// The first pass's Mohr circles with the planes normal to new axes x', y',
// z' as their points, for the page's section on new axes: the panel that
// tensor3d-mohr draws for the data file's tensor, its points those planes.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tensor3d {

// The normal value and the shear magnitude on one plane, as the rotation of
// the tensor gave them.
struct NewAxisPlane {
  double normal;
  double shear;
};

// The SVG document of the data file `dataBytes`'s first pass with the
// planes normal to x', y' and z', in that order, as points named so; empty
// when the first pass has no picture (the data unread, or not finite).
std::string rotatedPointsPicture(std::string_view dataBytes,
                                 const std::array<NewAxisPlane, 3>& planes);

}  // namespace tensor3d
