// One data file drawn into its picture file, with what the command says
// about it on the console.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "criteria/strengths.hpp"

namespace tensor3d::mohr {

enum class Drawn {
  Written,
  NotWritten,
  NotPlane,  // the plane view was asked of a tensor that is not plane
};

// The plane view instead of the circles, with the element turned by `theta`
// degrees beside those at 0 and theta_p.
struct PlaneRequest {
  double theta = 0;
};

// `otherNameHint` tells how to name another picture should this one not be
// writable; `strengths` ask for the failure criteria; `plane` for the plane
// view.
Drawn drawToFile(const std::string& dataName, const std::string& pictureName,
                 std::string_view otherNameHint, const criteria::Strengths& strengths = {},
                 const std::optional<PlaneRequest>& plane = std::nullopt);

}  // namespace tensor3d::mohr
