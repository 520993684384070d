// The console interrupts (control-C, control-BREAK, closing the window), the
// same for every program: each stores the records the run holds, shows the
// program's line for that interrupt and ends the process at once.
#pragma once

#include <array>
#include <string>

#include "platform/platform.hpp"
#include "textio/held_records.hpp"

namespace tensor3d {

// What a program shows for each platform::InterruptKind, as ready bytes with
// the console's line end, and the status it ends with.
struct InterruptEnd {
  std::array<std::string, 3> lines;
  std::array<int, 3> statuses;
};

// tensor3d's: the diagnostic line of the interrupt error, naming the event.
InterruptEnd runInterruptEnd();

// Hooks the console interrupts, at the program's start; the end is kept for as
// long as the process runs, through the static objects' destruction too.
void installInterruptEnd(InterruptEnd end);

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
