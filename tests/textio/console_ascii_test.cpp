#include "textio/console_ascii.hpp"

#include <gtest/gtest.h>

namespace tensor3d {
namespace {

TEST(ConsoleAscii, SpanishLettersLoseTheirAccentsAndOtherCharactersShowAsQuestionMarks) {
  EXPECT_EQ(consoleAscii("rengl\xC3\xB3n, m\xC3\xB3"
                         "dulo, sim\xC3\xA9trico, \xC3\x91U\xC3\x91"
                         "O"),
            "renglon, modulo, simetrico, NUNO");
  EXPECT_EQ(
      consoleAscii("\xC3\xA1\xC3\xAD\xC3\xBA\xC3\xBC\xC3\x81\xC3\x89\xC3\x8D\xC3\x93\xC3\x9A"),
      "aiuuAEIOU");
  // sigma, a bullet and a letter of four bytes: one mark each.
  EXPECT_EQ(consoleAscii("\xCF\x83 \xE2\x80\xA2 \xF0\x9F\x98\x80!"), "? ? ?!");
  // The en dash of a criterion's name and the em dash of a missing value.
  EXPECT_EQ(consoleAscii("Coulomb\xE2\x80\x93Mohr \xE2\x80\x94"), "Coulomb-Mohr -");
  // A dash cut short is no dash.
  EXPECT_EQ(consoleAscii("a\xE2\x80"), "a?");
  // A lone lead byte at the end and a stray continuation byte.
  EXPECT_EQ(consoleAscii("a\xC3"), "a?");
  EXPECT_EQ(consoleAscii("\x80x"), "?x");
}

}  // namespace
}  // namespace tensor3d
