// Output records to an open file, stored in large blocks: the results file.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/platform.hpp"
#include "textio/held_records.hpp"
#include "textio/record_sink.hpp"

namespace tensor3d {

// Records collect in one block of fixed size, allocated once, and reach the
// file when the block is full and whenever the run stores its held records.
// A record counts as held only once all its bytes, line end included, are in
// the block, so an interrupt stores whole records only.
class BufferedRecordSink final : public RecordSink, public HeldRecords {
 public:
  static constexpr std::size_t blockSize = std::size_t{64} * 1024;

  // `unitNumber` and `shownName` are what a failed write names.
  BufferedRecordSink(platform::FileHandle handle, std::string_view lineEnd, int unitNumber,
                     std::string shownName);
  ~BufferedRecordSink() override = default;
  BufferedRecordSink(const BufferedRecordSink&) = delete;
  BufferedRecordSink& operator=(const BufferedRecordSink&) = delete;

  // A record with its line end is at most blockSize bytes. Once a write has
  // been refused, every record is refused.
  std::optional<IoFailure> putRecord(std::string_view record) override;

  // Stores the held records in the file: error 38 when the write is refused;
  // the records are then no longer held.
  std::optional<IoFailure> storeHeld() override;
  void storeHeldOnInterrupt() noexcept override;

 private:
  [[nodiscard]] IoFailure refusal() const;

  platform::FileHandle handle_;
  std::string lineEnd_;
  int unitNumber_;
  std::string shownName_;
  std::unique_ptr<char[]> block_;
  // The bytes of the held records, [0, complete_): advanced only once a
  // record's bytes are in place, emptied only while interrupts wait.
  std::atomic<std::size_t> complete_ = 0;
  static_assert(std::atomic<std::size_t>::is_always_lock_free);
  bool refused_ = false;
};

}  // namespace tensor3d
