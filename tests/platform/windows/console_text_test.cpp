// The conversions between console text and the program's bytes, with the code
// pages of a Spanish-speaking Windows: 850 for the console's bytes, 1252 for
// the file names the program opens.
#include "platform/windows/console_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tensor3d::platform {
namespace {

constexpr unsigned oemLatin1 = 850;
constexpr unsigned ansiLatin1 = 1252;
constexpr unsigned utf8 = 65001;

struct Letter {
  wchar_t typed;
  const char* consoleByte;  // code page 850
  const char* nameByte;     // code page 1252
};

constexpr Letter spanishLetters[] = {
    {L'\u00f1', "\xa4", "\xf1"},  // ñ
    {L'\u00e1', "\xa0", "\xe1"},  // á
    {L'\u00e9', "\x82", "\xe9"},  // é
    {L'\u00fc', "\x81", "\xfc"},  // ü
    {L'\u00bf', "\xa8", "\xbf"},  // ¿
};

TEST(ConsoleText, SpanishLettersBetweenTheConsoleAndFileNames) {
  for (const Letter& letter : spanishLetters) {
    SCOPED_TRACE(letter.nameByte);
    const std::wstring typed(1, letter.typed);
    // What a byte read of the console would have handed over.
    EXPECT_EQ(fromCodePage(letter.consoleByte, oemLatin1), typed);
    // What the file functions get from the wide read.
    EXPECT_EQ(toCodePage(typed, ansiLatin1), letter.nameByte);
    // What a diagnostic naming the file shows.
    EXPECT_EQ(fromCodePage(letter.nameByte, ansiLatin1), typed);
  }
}

TEST(ConsoleText, NameTypedAtTheConsoleReachesTheFileFunctionsInTheAnsiCodePage) {
  const std::wstring typed = fromCodePage("dise\xa4o.txt", oemLatin1);
  EXPECT_EQ(typed, L"dise\u00f1o.txt");
  EXPECT_EQ(toCodePage(typed, ansiLatin1), "dise\xf1o.txt");
}

TEST(ConsoleText, CharacterOutsideTheAnsiCodePageBecomesQuestionMarkNotALookAlike) {
  // Each has a look-alike in code page 1252 (n, A, a dash) that would open
  // another file.
  EXPECT_EQ(toCodePage(L"dise\u0148o.txt", ansiLatin1), "dise?o.txt");
  EXPECT_EQ(toCodePage(L"\u0100rea.txt", ansiLatin1), "?rea.txt");
  EXPECT_EQ(toCodePage(L"a\u2010b", ansiLatin1), "a?b");
  EXPECT_EQ(toCodePage(L"\u03a9.txt", ansiLatin1), "?.txt");
}

TEST(ConsoleText, AsciiNameUnchangedBothWays) {
  const std::string name = "C:\\datos\\placa 1.txt";
  const std::wstring wide = L"C:\\datos\\placa 1.txt";
  EXPECT_EQ(toCodePage(wide, ansiLatin1), name);
  EXPECT_EQ(fromCodePage(name, ansiLatin1), wide);
  EXPECT_EQ(toCodePage(L"", ansiLatin1), "");
  EXPECT_EQ(fromCodePage("", ansiLatin1), L"");
}

// A system whose ANSI code page is UTF-8 refuses the look-alike flag; every
// character has its bytes there.
TEST(ConsoleText, Utf8AnsiCodePageKeepsEveryCharacter) {
  EXPECT_EQ(toCodePage(L"dise\u00f1o \u03a9.txt", utf8), "dise\xc3\xb1o \xce\xa9.txt");
  EXPECT_EQ(fromCodePage("dise\xc3\xb1o.txt", utf8), L"dise\u00f1o.txt");
}

}  // namespace
}  // namespace tensor3d::platform
