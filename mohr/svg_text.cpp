#include "mohr/svg_text.hpp"

#include "textio/data_file_text.hpp"

namespace tensor3d::mohr {
namespace {

bool showable(char32_t code) {
  const bool control = code < 0x20 || (code >= 0x7F && code <= 0x9F);
  return !control && code != 0xFFFE && code != 0xFFFF;
}

}  // namespace

std::string xmlTextFromBytes(std::string_view bytes) {
  std::string out;
  for (const char32_t code : charactersOfBytes(bytes)) {
    switch (code) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: appendUtf8(out, showable(code) ? code : replacementCharacter);
    }
  }
  return out;
}

std::size_t visibleCharacterCount(std::string_view xmlText) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < xmlText.size(); ++i) {
    const auto byte = static_cast<unsigned char>(xmlText[i]);
    if (byte == '<') {
      i = xmlText.find('>', i);
      if (i == std::string_view::npos) break;
      continue;
    }
    if (byte == '&') i = xmlText.find(';', i);
    if ((byte & 0xC0u) != 0x80u) ++count;
  }
  return count;
}

}  // namespace tensor3d::mohr
