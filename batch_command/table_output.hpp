// Where the results table goes, and what became of it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "batch/table_run.hpp"
#include "platform/platform.hpp"
#include "platform/replaced_file.hpp"

namespace tensor3d::lote {

enum class OutputFailure {
  None,
  FolderNotFound,  // a folder of the name does not exist
  AccessDenied,    // the folder or the older file may not be written
  IsFolder,        // the name is a folder's
  BadName,         // the system takes no file of that name
  NoReader,        // a pipe that no one reads, or a device that is not there
  Full,            // no room on the disk, or beyond the file size limit
  ReaderGone,      // the pipe's reader went away
  Closed,          // the standard output was closed before the run
  NotStored,       // the system did not store the bytes
  NotReplaced,     // the older file could not be replaced
};

// The results table's destination. The standard output is streamed as the
// rows are analysed. A pipe or a device is opened without waiting for a
// reader (no reader is a failure, told at once) and written through. A file,
// or a new name, gets the table in a temporary file beside it, which takes
// the name's place only once the whole table is in it, with the older file's
// permissions: a failure, an interrupt or a termination signal leaves the
// older file as it was and no temporary file. A symbolic link gets it so in
// the file it points to. The temporary file lives while the input is read:
// the platform removes it when a signal ends the process.
class TableOutput final : public batch::TableSink {
 public:
  // The standard output; or the file, pipe or device `name`, opened now.
  explicit TableOutput(const std::optional<std::string>& name);
  ~TableOutput() override;
  TableOutput(const TableOutput&) = delete;
  TableOutput& operator=(const TableOutput&) = delete;

  // Why the output cannot be written, or why it was not; None while it is.
  [[nodiscard]] OutputFailure failure() const { return failure_; }
  // True when a file is replaced whole.
  [[nodiscard]] bool replacesFile() const { return file_.has_value(); }

  bool write(std::string_view bytes) override;

  // Once the whole table is written, with `complete` false when the input
  // was not read to its end: a file then takes the name's place, or is
  // dropped. The failure, None when the table is where it belongs.
  OutputFailure finish(bool complete);

 private:
  std::string replaced_;  // the file that the table replaces
  std::optional<platform::TemporaryFile> file_;
  platform::FileHandle through_;  // the standard output, a pipe or a device
  bool closeThrough_ = false;
  OutputFailure failure_ = OutputFailure::None;
};

}  // namespace tensor3d::lote
