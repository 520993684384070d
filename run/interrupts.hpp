// The console interrupts (control-C, control-BREAK, closing the window): each
// stores the records the run holds, shows its diagnostic line and ends the
// process at once.
#pragma once

#include "platform/platform.hpp"
#include "textio/held_records.hpp"

namespace tensor3d {

// Hooks the console interrupts; called once, at the program's start.
void installRunTermination();

// While it lives, an interrupt stores `records` first. Owned by the run that
// holds the records, and gone before they are.
class InterruptStore {
 public:
  explicit InterruptStore(HeldRecords& records);
  ~InterruptStore();
  InterruptStore(const InterruptStore&) = delete;
  InterruptStore& operator=(const InterruptStore&) = delete;
};

}  // namespace tensor3d
