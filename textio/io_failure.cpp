#include "textio/io_failure.hpp"

namespace tensor3d {

ErrorNumber openErrorNumber(platform::OpenFailure failure) {
  switch (failure) {
    case platform::OpenFailure::NotFound: return ErrorNumber::FileNotFound;
    case platform::OpenFailure::AccessDenied: return ErrorNumber::AccessDenied;
    case platform::OpenFailure::BadName: return ErrorNumber::FileNameError;
    case platform::OpenFailure::NoDevice: return ErrorNumber::NoSuchDevice;
    case platform::OpenFailure::None:
    case platform::OpenFailure::Exists:
    case platform::OpenFailure::Other: break;
  }
  return ErrorNumber::OpenFailure;
}

}  // namespace tensor3d
