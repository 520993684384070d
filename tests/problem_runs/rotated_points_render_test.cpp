// The rotated planes' picture as other programs see it: an XML parser reads
// it and a real renderer draws it. A missing program fails by name
// (scripts/install-deps.sh --native installs both); a Windows test process
// cannot start them, so cross-compiled legs leave this test out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "problem_runs/rotated_points_picture.hpp"
#include "tests/support/temp_directory.hpp"

namespace tensor3d {
namespace {

bool runs(const std::string& command) { return std::system(command.c_str()) == 0; }

bool installed(const std::string& program) { return runs(program + " --version > /dev/null 2>&1"); }

std::string quoted(const std::filesystem::path& path) {
  std::string text(1, '"');
  text += path.string();
  text += '"';
  return text;
}

TEST(RotatedPointsRender, AnXmlParserReadsItAndARendererDrawsIt) {
  ASSERT_TRUE(installed("xmllint")) << "xmllint is not installed";
  ASSERT_TRUE(installed("rsvg-convert")) << "rsvg-convert is not installed";
  // Strains of a shaft in torsion, the axes turned 45 degrees about z.
  const std::string picture = rotatedPointsPicture(
      "eje\n\n\n\n\n2\nunidades\nMPa\ntensor\n0 0.001 0\n0.001 0 0\n0 0 0\n0\n",
      {{{0.001, 0}, {-0.001, 0}, {0, 0}}});
  ASSERT_FALSE(picture.empty());
  const testing::TempDirectory directory;
  const std::filesystem::path svg = directory.write("giro.svg", picture);
  const std::filesystem::path png = directory.path() / "giro.png";
  EXPECT_TRUE(runs("xmllint --noout " + quoted(svg)));
  ASSERT_TRUE(runs("rsvg-convert -o " + quoted(png) + " " + quoted(svg)));
  EXPECT_TRUE(runs("python3 " + quoted(TENSOR3D_SOURCE_DIR "/tests/mohr/picture_is_drawn.py") +
                   " " + quoted(png)));
}

}  // namespace
}  // namespace tensor3d
