// The writer of every output record: free-form statements and statements
// laid out field by field.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "textio/io_failure.hpp"
#include "textio/record_layout.hpp"
#include "textio/record_sink.hpp"

namespace tensor3d {

// One item of an output statement: a text (its exact bytes, trailing blanks
// included), a 4-byte real or a 4-byte integer.
using OutputItem = std::variant<std::string_view, float, std::int32_t>;

// Once the sink refuses a record, no later record reaches it: the stream
// keeps what was written before the refusal, and failure() tells it.
class RecordWriter {
 public:
  explicit RecordWriter(RecordSink& sink) : sink_(sink) {}

  void writeFreeForm(std::span<const OutputItem> items);
  void writeFreeForm(std::initializer_list<OutputItem> items) {
    writeFreeForm(std::span<const OutputItem>(items.begin(), items.size()));
  }

  void writeWithLayout(RecordLayout layout, std::span<const OutputItem> items);
  void writeWithLayout(RecordLayout layout, std::initializer_list<OutputItem> items) {
    writeWithLayout(layout, std::span<const OutputItem>(items.begin(), items.size()));
  }

  [[nodiscard]] const std::optional<IoFailure>& failure() const { return sink_.failure; }

 private:
  struct StopAtRefusal final : RecordSink {
    explicit StopAtRefusal(RecordSink& to) : sink(to) {}
    std::optional<IoFailure> putRecord(std::string_view record) override {
      if (!failure) failure = sink.putRecord(record);
      return failure;
    }
    RecordSink& sink;
    std::optional<IoFailure> failure;
  };

  StopAtRefusal sink_;
  std::string record_;
};

}  // namespace tensor3d
