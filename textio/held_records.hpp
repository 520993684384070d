// Complete records that an output stream holds back to store them in large
// blocks. Every end of the run stores them first, so that a run leaves every
// record written before its end in the stream, whichever way it ends.
#pragma once

#include <optional>

#include "textio/io_failure.hpp"

namespace tensor3d {

class HeldRecords {
 public:
  virtual ~HeldRecords() = default;
  // On the main thread: stores the held records. A stream that refuses them
  // gives its write's failure and holds no record from then on.
  [[nodiscard]] virtual std::optional<IoFailure> storeHeld() = 0;
  // From the console interrupt: stores the held records with nothing but
  // system writes (no allocation, no lock the interrupted code may hold);
  // a refusal goes unreported, since the process is ending anyway.
  virtual void storeHeldOnInterrupt() noexcept = 0;
};

}  // namespace tensor3d
