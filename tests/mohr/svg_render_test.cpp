// The pictures as other programs see them: an XML parser and a real SVG
// renderer. Each test is skipped where its program is not installed.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "mohr/svg_picture.hpp"
#include "tests/mohr/sample_panels.hpp"
#include "tests/mohr/svg_scan.hpp"
#include "tests/support/temp_directory.hpp"

namespace tensor3d::mohr {
namespace {

struct NamedPicture {
  std::string name;
  Picture picture;
};

// Pictures that stress the document: both quantities, degenerate states,
// the ends of the float range, and units that need decoding and escaping.
std::vector<NamedPicture> pictures() {
  Panel units = testing::exampleStressPanel();
  units.unitsText = "<&\x01\x81kg\xB2\"'";
  units.pointless = {{3, PointlessCause::ZeroLength}, {4, PointlessCause::OutOfRange}};
  return {
      {"examples", {{testing::exampleStressPanel(), testing::exampleStrainPanel()}, {}}},
      {"degenerate",
       {{testing::stressPanelOf({7, 7, 7}), testing::stressPanelOf({5, 5, -1}),
         testing::stressPanelOf({0, 0, 0})},
        {}}},
      {"extremes",
       {{testing::stressPanelOf({1e38f, 2e37f, -1e38f}),
         testing::stressPanelOf({3e-30f, 1e-30f, 1e-30f})},
        {}}},
      {"units-and-notes",
       {{units}, {"rengl\xC3\xB3n 10: coma entre dos cifras <&>", std::string(300, 'n')}}},
  };
}

bool runs(const std::string& command) { return std::system(command.c_str()) == 0; }

std::string quoted(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }

class MohrSvgRender : public ::testing::Test {
 protected:
  std::filesystem::path write(const NamedPicture& named) {
    return directory_.write(named.name + ".svg", svgPicture(named.picture));
  }
  tensor3d::testing::TempDirectory directory_;
};

TEST_F(MohrSvgRender, PicturesAreWellFormedXml) {
  if (!runs("xmllint --version > /dev/null 2>&1")) GTEST_SKIP() << "xmllint is not installed";
  for (const NamedPicture& named : pictures()) {
    EXPECT_TRUE(runs("xmllint --noout " + quoted(write(named)))) << named.name;
  }
}

std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

TEST_F(MohrSvgRender, ARendererDrawsThemAtTheirSize) {
  if (!runs("rsvg-convert --version > /dev/null 2>&1")) {
    GTEST_SKIP() << "rsvg-convert is not installed";
  }
  for (const NamedPicture& named : pictures()) {
    const std::filesystem::path svg = write(named);
    const std::filesystem::path png = directory_.path() / (named.name + ".png");
    ASSERT_TRUE(runs("rsvg-convert -o " + quoted(png) + " " + quoted(svg))) << named.name;
    std::ifstream file(png, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    ASSERT_GE(bytes.size(), 24u) << named.name;
    EXPECT_EQ(bytes.substr(1, 3), "PNG") << named.name;
    // The image header follows the signature: width and height in pixels.
    const std::string root = testing::firstStartTag(svgPicture(named.picture), "svg");
    EXPECT_EQ(bigEndian(bytes, 16), testing::attributeNumber(root, "width")) << named.name;
    EXPECT_EQ(bigEndian(bytes, 20), testing::attributeNumber(root, "height")) << named.name;
  }
}

}  // namespace
}  // namespace tensor3d::mohr
