#include "run/interrupts.hpp"

#include <array>
#include <atomic>
#include <cstddef>
#include <string>
#include <utility>

#include "run/run_texts.hpp"

namespace tensor3d {
namespace {

struct InterruptLine {
  std::string text;
  int status;
};

InterruptLine makeInterruptLine(std::string_view event, int status) {
  std::string text(texts::errorPrefix);
  text += texts::interruptNumber;
  text += texts::numberClose;
  text += texts::abortingDueTo;
  text += event;
  text += texts::abortingEvent;
  text += platform::consoleLineEnd();
  return {std::move(text), status};
}

// Formatted before main, so that the interrupt hook only writes ready bytes.
// Indexed by platform::InterruptKind.
const std::array<InterruptLine, 3> interruptLines = {
    makeInterruptLine(texts::controlCEvent, 0),
    makeInterruptLine(texts::controlBreakEvent, 1),
    makeInterruptLine(texts::windowCloseEvent, 2),
};

// The one registration the process needs: the hook may run at any moment,
// with nothing but this to find the run's records by. Set and cleared only
// by the InterruptStore of the run.
std::atomic<HeldRecords*> interruptRecords = nullptr;
static_assert(std::atomic<HeldRecords*>::is_always_lock_free);

const InterruptLine& interruptLine(platform::InterruptKind kind) {
  return interruptLines[static_cast<std::size_t>(kind)];
}

// Runs asynchronously: the held records and one line of preformatted bytes
// are written, then the process ends and the system closes the files.
void onInterrupt(platform::InterruptKind kind) {
  if (HeldRecords* records = interruptRecords.load()) records->storeHeldOnInterrupt();
  const InterruptLine& line = interruptLine(kind);
  (void)platform::writeAll(platform::standardError(), line.text);
  platform::exitProcess(line.status);
}

void registerRecords(HeldRecords* records) {
  const platform::InterruptGuard guard;
  interruptRecords.store(records);
}

}  // namespace

void installRunTermination() { platform::installInterruptHandler(onInterrupt); }

InterruptStore::InterruptStore(HeldRecords& records) { registerRecords(&records); }

InterruptStore::~InterruptStore() { registerRecords(nullptr); }

}  // namespace tensor3d
