#include "platform/file_copy.hpp"

#include <cstddef>
#include <string_view>
#include <utility>

#include "platform/platform.hpp"
#include "platform/replaced_file.hpp"

namespace tensor3d::platform {

FileStart regularFileStart(const std::string& path, std::size_t size) {
  if (!isRegularFile(path)) return {FileStart::Found::NoRegularFile, {}};
  const OpenResult opened = openForReading(path);
  if (!opened.handle.isOpen()) return {FileStart::Found::Unreadable, {}};
  std::string start(size, '\0');
  std::size_t filled = 0;
  while (filled < size) {
    const std::ptrdiff_t count = readSome(opened.handle, start.data() + filled, size - filled);
    if (count < 0) {
      (void)closeFile(opened.handle);
      return {FileStart::Found::Unreadable, {}};
    }
    if (count == 0) break;
    filled += static_cast<std::size_t>(count);
  }
  (void)closeFile(opened.handle);
  start.resize(filled);
  return {FileStart::Found::Read, std::move(start)};
}

bool copyRegularFile(const std::string& from, const std::string& to) {
  if (!isRegularFile(from)) return false;
  const OpenResult source = openForReading(from);
  if (!source.handle.isOpen()) return false;
  TemporaryFile copy(to);
  bool copied = copy.failure() == OpenFailure::None;
  // Read in pieces: a file that a person keeps may be of any size.
  std::string piece(std::size_t{1} << 16, '\0');
  for (std::ptrdiff_t count = 1; copied && count > 0;) {
    count = readSome(source.handle, piece.data(), piece.size());
    copied =
        count >= 0 &&
        writeAll(copy.handle(), std::string_view(piece.data(), static_cast<std::size_t>(count)));
  }
  (void)closeFile(source.handle);
  return copied && givePermissionsOf(copy.handle(), from, true) && copy.close() &&
         copy.putInPlace(to);
}

}  // namespace tensor3d::platform
