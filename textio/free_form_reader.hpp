// The reader of every input record: free-form reads of texts, 4-byte integers
// and 4-byte reals from one input stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "textio/io_failure.hpp"
#include "textio/record_reader.hpp"

namespace tensor3d {

// A fixed-length text item. The value is stored blank-padded or cut to the
// field's length; when `valueLength` is set it receives the length of the
// value as read, before any cut (untouched when the item gets no value).
struct TextTarget {
  std::span<char> field;
  std::size_t* valueLength = nullptr;
};

using ReadTarget = std::variant<TextTarget, std::int32_t*, float*>;

class FreeFormReader {
 public:
  // `unitNumber` and `streamName` are what a failure names.
  FreeFormReader(RecordReader& records, int unitNumber, std::string streamName);

  // One free-form read. An empty list consumes exactly one record. A failed
  // read gives its facts; the items read before it keep their values.
  [[nodiscard]] std::optional<IoFailure> read(std::span<const ReadTarget> targets);
  [[nodiscard]] std::optional<IoFailure> read(std::initializer_list<ReadTarget> targets) {
    return read(std::span<const ReadTarget>(targets.begin(), targets.size()));
  }

  // The facts of a failure `number` of a value just read, at the record where
  // the last read stopped.
  [[nodiscard]] IoFailure failureHere(ErrorNumber number) const;

 private:
  RecordReader& records_;
  int unitNumber_;
  std::string streamName_;
};

}  // namespace tensor3d
