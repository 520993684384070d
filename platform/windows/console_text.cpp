#include "platform/windows/console_text.hpp"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace tensor3d::platform {
namespace {

int length(std::size_t size) { return static_cast<int>(size); }

}  // namespace

// Without WC_NO_BEST_FIT_CHARS a typed 'Ā' would become 'A' and could open
// another file whose name differs by the accent. '?' is no character of any
// Windows file name, so such a name fails to open with the file name error.
// UTF-8 holds every character and takes neither the flag nor a default.
std::string toCodePage(std::wstring_view text, unsigned codePage) {
  if (text.empty()) return {};
  const bool utf8 = codePage == CP_UTF8;
  const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
  const char* const replacement = utf8 ? nullptr : "?";
  const int size = ::WideCharToMultiByte(codePage, flags, text.data(), length(text.size()), nullptr,
                                         0, replacement, nullptr);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(codePage, flags, text.data(), length(text.size()), bytes.data(), size,
                        replacement, nullptr);
  return bytes;
}

std::wstring fromCodePage(std::string_view bytes, unsigned codePage) {
  if (bytes.empty()) return {};
  const int size =
      ::MultiByteToWideChar(codePage, 0, bytes.data(), length(bytes.size()), nullptr, 0);
  std::wstring text(static_cast<std::size_t>(size), L'\0');
  ::MultiByteToWideChar(codePage, 0, bytes.data(), length(bytes.size()), text.data(), size);
  return text;
}

}  // namespace tensor3d::platform
