#include "batch_command/console_shown.hpp"

namespace tensor3d::lote {
namespace {

constexpr char hexDigits[] = "0123456789ABCDEF";

void appendEscaped(std::string& shown, unsigned char byte) {
  shown += "\\x";
  shown += hexDigits[byte >> 4];
  shown += hexDigits[byte & 0xF];
}

}  // namespace

std::string consoleShown(std::string_view bytes) {
  std::string shown;
  shown.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    const bool c1 = byte == 0xC2 && i + 1 < bytes.size() &&
                    static_cast<unsigned char>(bytes[i + 1]) >= 0x80 &&
                    static_cast<unsigned char>(bytes[i + 1]) <= 0x9F;
    if (c1) {
      appendEscaped(shown, byte);
      appendEscaped(shown, static_cast<unsigned char>(bytes[++i]));
    } else if (byte < 0x20 || byte == 0x7F) {
      appendEscaped(shown, byte);
    } else {
      shown += bytes[i];
    }
  }
  return shown;
}

}  // namespace tensor3d::lote
