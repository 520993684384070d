// Threads: one reads blocks of whole rows, as many as asked analyse them, and
// the calling thread writes their results in the table's order. At most a
// fixed number of blocks are in flight, whatever the table's size, so that
// neither a slow sink nor a fast source makes memory grow.
#include "batch/table_run.hpp"

#include <algorithm>
#include <memory>

#include "batch/block_reader.hpp"

#if TENSOR3D_BATCH_THREADS
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#endif

namespace tensor3d::batch {
namespace {

struct Block {
  RowBlock read;
  BlockOutcome outcome;
};

void analyse(Block& block, const TableSettings& settings) {
  if (block.read.tooLongRow) {
    analyseTooLongRow(settings, block.outcome);
  } else {
    analyseBlock(block.read.rows, settings, block.outcome);
  }
}

// Writes one analysed block and counts it; false when the sink refused it.
bool deliver(const Block& block, TableSink& output, TableOutcome& outcome, std::uint64_t& bytesRead,
             TableProgress& progress) {
  if (!output.write(block.outcome.output)) return false;
  outcome.summary.append(block.outcome.summary);
  bytesRead += block.read.bytes;
  progress.advanced(outcome.summary.rows, bytesRead);
  return true;
}

TableOutcome runInOrder(BlockReader& reader, const TableSettings& settings, TableSink& output,
                        std::uint64_t bytesRead, TableProgress& progress) {
  TableOutcome outcome;
  Block block;
  while (reader.next(block.read)) {
    analyse(block, settings);
    if (!deliver(block, output, outcome, bytesRead, progress)) {
      outcome.written = false;
      break;
    }
  }
  return outcome;
}

#if TENSOR3D_BATCH_THREADS

class ThreadedRun {
 public:
  ThreadedRun(BlockReader& reader, const TableSettings& settings, unsigned workers)
      : reader_(reader), settings_(settings), limit_(2 * workers + 2) {
    threads_.emplace_back([this] { readBlocks(); });
    for (unsigned i = 0; i < workers; ++i) threads_.emplace_back([this] { analyseBlocks(); });
  }

  ~ThreadedRun() {
    {
      const std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    changed_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  ThreadedRun(const ThreadedRun&) = delete;
  ThreadedRun& operator=(const ThreadedRun&) = delete;

  // The next block in the table's order, once analysed; null at the end.
  std::unique_ptr<Block> nextDone() {
    std::unique_lock lock(mutex_);
    changed_.wait(
        lock, [this] { return done_.contains(written_) || (readAll_ && written_ == blocksRead_); });
    const auto found = done_.find(written_);
    if (found == done_.end()) return nullptr;
    std::unique_ptr<Block> block = std::move(found->second);
    done_.erase(found);
    ++written_;
    return block;
  }

  // Gives a written block's memory back for a later block.
  void recycle(std::unique_ptr<Block> block) {
    {
      const std::lock_guard lock(mutex_);
      free_.push_back(std::move(block));
      --inFlight_;
    }
    changed_.notify_all();
  }

 private:
  void readBlocks() {
    for (;;) {
      std::unique_ptr<Block> block;
      {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return stopped_ || inFlight_ < limit_; });
        if (stopped_) break;
        ++inFlight_;
        if (!free_.empty()) {
          block = std::move(free_.back());
          free_.pop_back();
        }
      }
      if (!block) block = std::make_unique<Block>();
      // Reading is the one thing done outside the lock.
      const bool more = reader_.next(block->read);
      const std::lock_guard lock(mutex_);
      if (!more) {
        --inFlight_;
        break;
      }
      waiting_.emplace_back(blocksRead_++, std::move(block));
      changed_.notify_all();
    }
    const std::lock_guard lock(mutex_);
    readAll_ = true;
    changed_.notify_all();
  }

  void analyseBlocks() {
    for (;;) {
      std::pair<std::uint64_t, std::unique_ptr<Block>> job;
      {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return stopped_ || !waiting_.empty() || readAll_; });
        if (stopped_ || waiting_.empty()) return;
        job = std::move(waiting_.front());
        waiting_.pop_front();
      }
      analyse(*job.second, settings_);
      {
        const std::lock_guard lock(mutex_);
        done_.emplace(job.first, std::move(job.second));
      }
      changed_.notify_all();
    }
  }

  BlockReader& reader_;
  const TableSettings& settings_;
  const unsigned limit_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::pair<std::uint64_t, std::unique_ptr<Block>>> waiting_;
  std::map<std::uint64_t, std::unique_ptr<Block>> done_;
  std::vector<std::unique_ptr<Block>> free_;
  unsigned inFlight_ = 0;
  std::uint64_t blocksRead_ = 0;
  std::uint64_t written_ = 0;
  bool readAll_ = false;
  bool stopped_ = false;
  std::vector<std::thread> threads_;
};

TableOutcome runThreaded(BlockReader& reader, const TableSettings& settings, TableSink& output,
                         unsigned workers, std::uint64_t bytesRead, TableProgress& progress) {
  TableOutcome outcome;
  ThreadedRun run(reader, settings, workers);
  while (std::unique_ptr<Block> block = run.nextDone()) {
    if (!deliver(*block, output, outcome, bytesRead, progress)) {
      outcome.written = false;
      break;
    }
    run.recycle(std::move(block));
  }
  return outcome;
}

#endif

}  // namespace

unsigned availableThreads() {
#if TENSOR3D_BATCH_THREADS
  return std::max(1U, std::thread::hardware_concurrency());
#else
  return 1;
#endif
}

TableOutcome runTable(TableStart start, ByteSource& input, const TableSettings& settings,
                      TableSink& output, unsigned threads, TableProgress& progress) {
  std::string header;
  if (settings.dialect.byteOrderMark) header = "\xEF\xBB\xBF";
  writeHeader(header, settings);
  if (!output.write(header)) return {{}, false};
  const std::uint64_t headerBytes = start.bytesRead - start.rest.size();
  BlockReader reader(input, std::move(start.rest), start.inputEnded, settings.dialect.separator);
#if TENSOR3D_BATCH_THREADS
  if (threads > 1) return runThreaded(reader, settings, output, threads, headerBytes, progress);
#else
  (void)threads;
#endif
  return runInOrder(reader, settings, output, headerBytes, progress);
}

}  // namespace tensor3d::batch
