#include "textio/handle_byte_source.hpp"

namespace tensor3d {

std::size_t HandleByteSource::readSome(char* buffer, std::size_t size) {
  const std::ptrdiff_t count = platform::readSome(handle_, buffer, size);
  if (count < 0) failed_ = true;
  return count > 0 ? static_cast<std::size_t>(count) : 0;
}

}  // namespace tensor3d
