/*
 * Turns an open that gave no file into an IoFailure naming the unit and path; a successful open
 * gives none.
 */
#include "textio/open_file.hpp"

namespace tensor3d {

std::optional<IoFailure> openFailure(const platform::OpenResult& opened, int unitNumber,
                                     const std::string& path) {
  if (opened.failure == platform::OpenFailure::None) return std::nullopt;
  // Failure kinds without their own error number, such as Exists or Other, map to
  // ErrorNumber::OpenFailure.
  return IoFailure{openErrorNumber(opened.failure), unitNumber, path};
}

}  // namespace tensor3d
