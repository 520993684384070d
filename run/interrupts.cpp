#include "run/interrupts.hpp"

#include <atomic>
#include <cstddef>
#include <string_view>
#include <utility>

#include "run/run_texts.hpp"

namespace tensor3d {
namespace {

std::string interruptLine(std::string_view event) {
  std::string text(texts::errorPrefix);
  text += texts::interruptNumber;
  text += texts::numberClose;
  text += texts::abortingDueTo;
  text += event;
  text += texts::abortingEvent;
  text += platform::consoleLineEnd();
  return text;
}

// The two registrations the process needs: the hook may run at any moment,
// with nothing but these to find what to show and the run's records by. The
// records are registered only by the InterruptStore of the run.
std::atomic<HeldRecords*> interruptRecords = nullptr;
static_assert(std::atomic<HeldRecords*>::is_always_lock_free);

// Never destroyed: a signal may come after main has returned, while the static
// objects are destroyed, and the hook must still find whole lines then.
InterruptEnd* const installedEnd = new InterruptEnd{};

// Runs asynchronously: the held records and one line of ready bytes are
// written, then the process ends and the system closes the files.
void onInterrupt(platform::InterruptKind kind) {
  if (HeldRecords* records = interruptRecords.load()) records->storeHeldOnInterrupt();
  const InterruptEnd& end = *installedEnd;
  const auto index = static_cast<std::size_t>(kind);
  (void)platform::writeAll(platform::standardError(), end.lines[index]);
  platform::exitProcess(end.statuses[index]);
}

void registerRecords(HeldRecords* records) {
  const platform::InterruptGuard guard;
  interruptRecords.store(records);
}

}  // namespace

// Formatted before the hook is installed, so that it only writes ready bytes.
InterruptEnd runInterruptEnd() {
  return {{interruptLine(texts::controlCEvent), interruptLine(texts::controlBreakEvent),
           interruptLine(texts::windowCloseEvent)},
          {0, 1, 2}};
}

void installInterruptEnd(InterruptEnd end) {
  {
    // A hook already installed by an earlier call must not read lines half replaced.
    const platform::InterruptGuard guard;
    *installedEnd = std::move(end);
  }
  platform::installInterruptHandler(onInterrupt);
}

InterruptStore::InterruptStore(HeldRecords& records) { registerRecords(&records); }

InterruptStore::~InterruptStore() { registerRecords(nullptr); }

}  // namespace tensor3d
