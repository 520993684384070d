// The messages about a problem, worded once: the console shows them and the
// picture's notes repeat those that concern what it shows.
#pragma once

#include <string>

#include "mohr/mohr_model.hpp"
#include "problem/data_file_doubts.hpp"

namespace tensor3d::mohr {

// Why a pass has no panel.
enum class PassFault {
  TensorNotFinite,     // the data hold NaN or an infinity
  ConvertedNotFinite,  // Hooke's law gave NaN or an infinity (nu = 0.5, E = 0...)
  OutOfRange,          // the principal values or the extreme shear overflowed
};

std::string doubtMessage(const DataFileDoubt& doubt);
std::string pointlessMessage(int pass, const PointlessCase& pointless);
// `drawn`: another pass is drawn.
std::string undrawnPassMessage(int pass, PassFault fault, bool drawn);

}  // namespace tensor3d::mohr
