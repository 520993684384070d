// Output records: where a RecordWriter's finished records go.
#pragma once

#include <optional>
#include <string_view>

#include "textio/io_failure.hpp"

namespace tensor3d {

class RecordSink {
 public:
  virtual ~RecordSink() = default;
  // Takes one finished record (without its line end) and adds the stream's
  // line end. A sink that cannot store it gives the write's failure.
  [[nodiscard]] virtual std::optional<IoFailure> putRecord(std::string_view record) = 0;
};

}  // namespace tensor3d
