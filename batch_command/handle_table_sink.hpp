// A results table written to an open file or standard stream.
#pragma once

#include <string_view>

#include "batch/table_run.hpp"
#include "platform/platform.hpp"

namespace tensor3d::lote {

class HandleTableSink final : public batch::TableSink {
 public:
  explicit HandleTableSink(platform::FileHandle handle) : handle_(handle) {}
  bool write(std::string_view bytes) override { return platform::writeAll(handle_, bytes); }

 private:
  platform::FileHandle handle_;
};

}  // namespace tensor3d::lote
