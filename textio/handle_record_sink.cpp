#include "textio/handle_record_sink.hpp"

namespace tensor3d {

std::optional<IoFailure> HandleRecordSink::putRecord(std::string_view record) {
  bytes_.assign(record);
  bytes_ += lineEnd_;
  if (platform::writeAll(handle_, bytes_)) return std::nullopt;
  return IoFailure{ErrorNumber::WriteError, unitNumber_, shownName_};
}

}  // namespace tensor3d
