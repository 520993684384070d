#include "platform/file_copy.hpp"
#include "platform/platform.hpp"

namespace tensor3d::platform {

std::optional<std::string> regularFileStart(const std::string& path, std::size_t size) {
  if (!isRegularFile(path)) return std::nullopt;
  const OpenResult opened = openForReading(path);
  if (!opened.handle.isOpen()) return std::nullopt;
  std::string start(size, '\0');
  std::size_t filled = 0;
  while (filled < size) {
    const std::ptrdiff_t count = readSome(opened.handle, start.data() + filled, size - filled);
    if (count < 0) {
      (void)closeFile(opened.handle);
      return std::nullopt;
    }
    if (count == 0) break;
    filled += static_cast<std::size_t>(count);
  }
  (void)closeFile(opened.handle);
  start.resize(filled);
  return start;
}

}  // namespace tensor3d::platform
