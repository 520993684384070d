#include "mohr/svg_text.hpp"

#include <gtest/gtest.h>

#include <string>

#include "mohr/svg_element.hpp"

namespace tensor3d::mohr {
namespace {

// UTF-8 of the characters the cases expect, spelled as bytes.
constexpr const char* superscriptTwo = "\xC2\xB2";
constexpr const char* enye = "\xC3\xB1";
constexpr const char* euro = "\xE2\x82\xAC";
constexpr const char* replacement = "\xEF\xBF\xBD";

struct TextCase {
  const char* name;
  std::string bytes;
  std::string expected;
};

void expectCases(std::initializer_list<TextCase> cases) {
  for (const TextCase& c : cases) EXPECT_EQ(xmlTextFromBytes(c.bytes), c.expected) << c.name;
}

TEST(MohrXmlTextFromBytes, KeepsValidUtf8) {
  expectCases({
      {"ASCII", "MPa", "MPa"},
      {"two-byte", std::string("N/mm") + superscriptTwo, std::string("N/mm") + superscriptTwo},
      {"three-byte", std::string(euro) + "/m", std::string(euro) + "/m"},
      {"four-byte", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
      {"empty", "", ""},
  });
}

TEST(MohrXmlTextFromBytes, ReadsAnythingElseAsWindows1252) {
  expectCases({
      {"superscript two", "kg/cm\xB2", std::string("kg/cm") + superscriptTwo},
      {"enye", "a\xF1o", std::string("a") + enye + "o"},
      {"euro sign from the 0x80 block", "\x80", euro},
      {"left single quote", "\x91", "\xE2\x80\x98"},
      // One encoding for the whole text: a valid pair next to a lone byte is
      // read byte by byte, as the data file was written.
      {"valid pair beside a lone byte", "\xC3\xB1\xF1", std::string("\xC3\x83\xC2\xB1") + enye},
      {"overlong form", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
      {"surrogate", "\xED\xA0\x80", std::string("\xC3\xAD\xC2\xA0") + euro},
      {"cut sequence", "\xE2\x82", "\xC3\xA2\xE2\x80\x9A"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", std::string("\xC3\xB4") + replacement + euro + euro},
  });
}

TEST(MohrXmlTextFromBytes, ReplacesWhatXmlCannotHoldOrWindows1252LeavesUnassigned) {
  expectCases({
      {"unassigned 0x81", "a\x81z", std::string("a") + replacement + "z"},
      {"unassigned 0x8D 0x8F 0x90 0x9D", "\x8D\x8F\x90\x9D",
       std::string(replacement) + replacement + replacement + replacement},
      {"tab", "M\tPa", std::string("M") + replacement + "Pa"},
      {"NUL", std::string("M\0a", 3), std::string("M") + replacement + "a"},
      {"DEL", "\x7F", replacement},
      {"C1 control in UTF-8", "\xC2\x85", replacement},
      {"noncharacter U+FFFE", "\xEF\xBF\xBE", replacement},
      {"noncharacter U+FFFF", "\xEF\xBF\xBF", replacement},
  });
}

TEST(MohrXmlTextFromBytes, EscapesMarkupCharacters) {
  expectCases({
      {"all five", "a&b<c>d\"e'f", "a&amp;b&lt;c&gt;d&quot;e&apos;f"},
      {"in Windows-1252 text", "&\xB2", std::string("&amp;") + superscriptTwo},
      {"a reference stays text", "&amp;", "&amp;amp;"},
  });
}

TEST(MohrVisibleCharacterCount, CountsCharactersNotBytesReferencesOrMarkup) {
  EXPECT_EQ(visibleCharacterCount("MPa"), 3u);
  EXPECT_EQ(visibleCharacterCount(xmlTextFromBytes("a\xF1o")), 3u);
  EXPECT_EQ(visibleCharacterCount(xmlTextFromBytes("a&b<c")), 5u);
  EXPECT_EQ(visibleCharacterCount("\xF0\x9F\x98\x80"), 1u);
  EXPECT_EQ(visibleCharacterCount(""), 0u);
  EXPECT_EQ(visibleCharacterCount(symbolText({"\xCF\x84", "max"}) + " = 80"), 9u);
  EXPECT_EQ(visibleCharacterCount("a<tspan"), 1u);  // ends, however cut
}

}  // namespace
}  // namespace tensor3d::mohr
