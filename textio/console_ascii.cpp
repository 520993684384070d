#include "textio/console_ascii.hpp"

#include <array>
#include <utility>

namespace tensor3d {
namespace {

// The Spanish letters of the messages: the second byte of their two-byte
// UTF-8 form (lead byte 0xC3) and the letter without its accent.
constexpr std::array<std::pair<unsigned char, char>, 14> spanishLetters = {{
    {0xA1, 'a'},
    {0xA9, 'e'},
    {0xAD, 'i'},
    {0xB3, 'o'},
    {0xBA, 'u'},
    {0xBC, 'u'},
    {0xB1, 'n'},
    {0x81, 'A'},
    {0x89, 'E'},
    {0x8D, 'I'},
    {0x93, 'O'},
    {0x9A, 'U'},
    {0x9C, 'U'},
    {0x91, 'N'},
}};

// An en dash (U+2013) or an em dash (U+2014), which join names such as
// Coulomb-Mohr and stand for a missing value: a hyphen.
bool dashAt(std::string_view utf8, std::size_t i) {
  return utf8.substr(i, 2) == "\xE2\x80" && i + 2 < utf8.size() &&
         (utf8[i + 2] == '\x93' || utf8[i + 2] == '\x94');
}

char plainLetter(unsigned char second) {
  for (const auto& [code, letter] : spanishLetters) {
    if (code == second) return letter;
  }
  return '?';
}

}  // namespace

std::string consoleAscii(std::string_view utf8) {
  std::string text;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte < 0x80) {
      text += static_cast<char>(byte);
      continue;
    }
    if (byte == 0xC3 && i + 1 < utf8.size()) {
      text += plainLetter(static_cast<unsigned char>(utf8[++i]));
      continue;
    }
    if (dashAt(utf8, i)) {
      text += '-';
      i += 2;
      continue;
    }
    text += '?';
    // The continuation bytes of the same character.
    while (i + 1 < utf8.size() && (static_cast<unsigned char>(utf8[i + 1]) & 0xC0u) == 0x80u) ++i;
  }
  return text;
}

}  // namespace tensor3d
