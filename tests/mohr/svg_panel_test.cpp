// A panel's titles and its units.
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

TEST(MohrSvgPanel, ShowsStressUnitsDecodedAndEscapedAndNoUnitsForStrains) {
  Panel stress = testing::exampleStressPanel();
  stress.unitsText = "kg/cm\xB2   ";
  Panel strain = testing::exampleStrainPanel();
  strain.unitsText = "MPa       ";
  std::vector<std::string> panels = panelsOf(pictureOf({stress, strain}));
  EXPECT_TRUE(contains(
      panels[0], "C\xC3\xADrculos de Mohr \xE2\x80\x94 tensor de esfuerzos (kg/cm\xC2\xB2)<"));
  EXPECT_TRUE(textsOfClass(panels[0], "principal-label")[0].ends_with(" kg/cm\xC2\xB2"));
  EXPECT_FALSE(contains(panels[1], "MPa"));

  stress.unitsText = "a<b&c     ";
  const std::string escaped = pictureOf({stress});
  EXPECT_TRUE(contains(escaped, "a&lt;b&amp;c"));
  EXPECT_FALSE(contains(escaped, "a<b"));
}

}  // namespace
}  // namespace tensor3d::mohr
