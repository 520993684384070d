// The notes under the panels.
#include "mohr/svg_picture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "mohr/panel_layout.hpp"
#include "tests/mohr/sample_panels.hpp"
#include "tests/mohr/svg_scan.hpp"

namespace tensor3d::mohr {
namespace {

using testing::attributeNumber;
using testing::attributeText;
using testing::contains;
using testing::elementsOfClass;
using testing::firstStartTag;
using testing::panelsOf;
using testing::pictureOf;
using testing::stressPanelOf;
using testing::textsOfClass;

TEST(MohrSvgNotes, NotesStandUnderThePanelsWrappedAndEscaped) {
  Picture picture{{stressPanelOf({10, 4, -6})}, {}};
  const std::string bare = svgPicture(picture);
  EXPECT_TRUE(textsOfClass(bare, "warning").empty());
  EXPECT_EQ(elementsOfClass(bare, "notes-block").size(), 0u);

  const std::string longNote(60, 'x');
  picture.notes = {"rengl\xC3\xB3n 10: T12 < T21 & \"otro\"", longNote + " " + longNote};
  const std::string svg = svgPicture(picture);
  EXPECT_EQ(elementsOfClass(svg, "notes-block").size(), 1u);
  EXPECT_EQ(textsOfClass(svg, "warning"),
            (std::vector<std::string>{"rengl\xC3\xB3n 10: T12 &lt; T21 &amp; &quot;otro&quot;",
                                      longNote, longNote}));
  // The notes make the picture taller than its panel alone.
  EXPECT_GT(svg.size(), bare.size());
}

}  // namespace
}  // namespace tensor3d::mohr
