#include "textio/buffered_record_sink.hpp"

#include <cassert>
#include <cstring>
#include <utility>

namespace tensor3d {

BufferedRecordSink::BufferedRecordSink(platform::FileHandle handle, std::string_view lineEnd,
                                       int unitNumber, std::string shownName)
    : handle_(handle),
      lineEnd_(lineEnd),
      unitNumber_(unitNumber),
      shownName_(std::move(shownName)),
      block_(new char[blockSize]) {}

IoFailure BufferedRecordSink::refusal() const {
  return {ErrorNumber::WriteError, unitNumber_, shownName_};
}

std::optional<IoFailure> BufferedRecordSink::putRecord(std::string_view record) {
  if (refused_) return refusal();
  const std::size_t length = record.size() + lineEnd_.size();
  assert(length <= blockSize);
  std::size_t end = complete_.load(std::memory_order_relaxed);
  if (end + length > blockSize) {
    if (std::optional<IoFailure> failure = storeHeld()) return failure;
    end = 0;
  }
  char* place = block_.get() + end;
  std::memcpy(place, record.data(), record.size());
  std::memcpy(place + record.size(), lineEnd_.data(), lineEnd_.size());
  complete_.store(end + length, std::memory_order_release);
  return std::nullopt;
}

std::optional<IoFailure> BufferedRecordSink::storeHeld() {
  // Refused once, nothing is held any longer.
  if (refused_) return std::nullopt;
  {
    const platform::InterruptGuard guard;
    const std::size_t end = complete_.load(std::memory_order_relaxed);
    refused_ = !platform::writeAll(handle_, {block_.get(), end});
    // Refused or not, no byte is offered twice.
    complete_.store(0, std::memory_order_relaxed);
  }
  if (refused_) return refusal();
  return std::nullopt;
}

void BufferedRecordSink::storeHeldOnInterrupt() noexcept {
  const std::size_t end = complete_.load(std::memory_order_acquire);
  (void)platform::writeAll(handle_, {block_.get(), end});
}

}  // namespace tensor3d
