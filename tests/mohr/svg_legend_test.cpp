// The legend names what the points are for each quantity and stands below
// where it is asked to start.
#include "mohr/svg_legend.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/mohr/svg_scan.hpp"

namespace tensor3d::mohr {
namespace {

using testing::attributeNumber;
using testing::elementsOfClass;
using testing::textsOfClass;

TEST(MohrSvgLegend, NamesPlanesForStressesAndDirectionsForStrains) {
  std::string stress;
  const double stressBottom = appendLegend(stress, TensorQuantity::Stress, 300);
  EXPECT_EQ(textsOfClass(stress, "legend"),
            (std::vector<std::string>{"Estados posibles", "Plano de cada caso (n\xC3\xBAmero)",
                                      "Valor principal"}));
  std::string strain;
  appendLegend(strain, TensorQuantity::Strain, 300);
  EXPECT_EQ(textsOfClass(strain, "legend")[1], "Direcci\xC3\xB3n de cada caso (n\xC3\xBAmero)");

  // Below the start, its last entry last.
  const std::vector<std::string> entries = elementsOfClass(stress, "legend");
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_GT(attributeNumber(entries[0], "y"), 300);
  EXPECT_EQ(attributeNumber(entries[2], "y"), stressBottom);
  EXPECT_EQ(elementsOfClass(stress, "legend-point").size(), 1u);
  EXPECT_EQ(elementsOfClass(stress, "legend-principal").size(), 1u);
}

}  // namespace
}  // namespace tensor3d::mohr
