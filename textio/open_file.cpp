#include "textio/open_file.hpp"

#include "textio/termination.hpp"

namespace tensor3d {

OpenFile openedOrFail(platform::OpenResult opened, int unitNumber, const std::string& path) {
  if (opened.failure != platform::OpenFailure::None) {
    failRun(openErrorNumber(opened.failure), unitNumber, path);
  }
  return OpenFile(opened.handle);
}

}  // namespace tensor3d
