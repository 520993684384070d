// Input bytes as a stream hands them over, in pieces of whatever size it has.
#pragma once

#include <cstddef>

namespace tensor3d {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Stores up to `size` bytes into `buffer` and returns their count; 0 at the
  // end of the input, or when it could not be read.
  virtual std::size_t readSome(char* buffer, std::size_t size) = 0;
  // A read failed: the 0 that followed was no end of the input.
  [[nodiscard]] virtual bool failed() const { return false; }
};

}  // namespace tensor3d
