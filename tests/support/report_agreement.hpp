// Whether a root computed in double precision agrees with the report's
// single-precision principal value: the same digits in the report's field,
// or, where the field prints digits finer than single precision resolves
// (four decimals of a value above 1000), a difference of at most a few
// units of single precision at the scale of the pass's values.
#pragma once

#include <cmath>
#include <limits>

#include "report/principal_fields.hpp"

namespace tensor3d::testing {

inline bool agreesWithReport(bool strain, double root, float reported, double scale) {
  if (principalValueDigits(strain, static_cast<float>(root)) ==
      principalValueDigits(strain, reported)) {
    return true;
  }
  return std::fabs(root - reported) <= 8.0 * std::numeric_limits<float>::epsilon() * scale;
}

}  // namespace tensor3d::testing
