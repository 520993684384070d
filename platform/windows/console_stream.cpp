#include "platform/windows/console_stream.hpp"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/windows/console_text.hpp"

namespace tensor3d::platform {
namespace {

// The most bytes that one UTF-16 unit can become in `codePage`: no code page
// needs more than its longest character, and a character that takes two units
// takes at most four bytes.
DWORD widestCharacter(UINT codePage) {
  CPINFO info{};
  return ::GetCPInfo(codePage, &info) != 0 ? info.MaxCharSize : 4;
}

// Older consoles refuse a single write of 64 KiB or more.
constexpr std::size_t largestConsoleWrite = 16384;

}  // namespace

bool isStandardConsole(HANDLE handle) {
  const bool standard = handle == ::GetStdHandle(STD_INPUT_HANDLE) ||
                        handle == ::GetStdHandle(STD_OUTPUT_HANDLE) ||
                        handle == ::GetStdHandle(STD_ERROR_HANDLE);
  DWORD mode = 0;
  return standard && ::GetConsoleMode(handle, &mode) != 0;
}

BOOL readConsoleText(HANDLE console, char* buffer, DWORD size, DWORD& count) {
  count = 0;
  const UINT codePage = ::GetACP();
  // Few enough units that their bytes fit the buffer; the console keeps the
  // rest of the line for the next read.
  std::wstring text(std::max<DWORD>(size / widestCharacter(codePage), 1), L'\0');
  DWORD units = 0;
  if (::ReadConsoleW(console, text.data(), static_cast<DWORD>(text.size()), &units, nullptr) == 0)
    return FALSE;
  if (units == 0 || text[0] == L'\x1a') return TRUE;
  text.resize(units);
  const std::string bytes = toCodePage(text, codePage);
  count = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), size));
  std::memcpy(buffer, bytes.data(), count);
  return TRUE;
}

bool writeConsoleText(HANDLE console, std::string_view bytes) {
  const std::wstring text = fromCodePage(bytes, ::GetACP());
  std::wstring_view rest = text;
  while (!rest.empty()) {
    DWORD written = 0;
    const auto chunk = static_cast<DWORD>(std::min(rest.size(), largestConsoleWrite));
    if (::WriteConsoleW(console, rest.data(), chunk, &written, nullptr) == 0 || written == 0)
      return false;
    rest.remove_prefix(written);
  }
  return true;
}

}  // namespace tensor3d::platform
