// The console dialogue that names the data file and the results file.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "textio/free_form_reader.hpp"
#include "textio/io_failure.hpp"
#include "textio/record_writer.hpp"

namespace tensor3d {

inline constexpr std::size_t fileNameLength = 50;

// One answer: the 50-character name field and the length of the value typed.
// A null value or a slash leaves the field blank and the length 0.
struct FileNameAnswer {
  std::array<char, fileNameLength> field{};
  std::size_t typedLength = 0;
};

// Shows `prompt` and reads one answer into `answer`; the failure of the
// prompt's write or of the answer's read.
[[nodiscard]] std::optional<IoFailure> askFileName(RecordWriter& console, FreeFormReader& answers,
                                                   std::string_view prompt, FileNameAnswer& answer);

// The name to open: the field without its leading and trailing blanks. An
// empty answer, or one longer than the field, names no file that the user
// meant: a file name error on `unitNumber`, found before any file is touched.
std::variant<std::string, IoFailure> nameToOpen(const FileNameAnswer& answer, int unitNumber);

}  // namespace tensor3d
