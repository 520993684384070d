// The failure criteria a data file's picture measures: the stress tensor of
// each kind, the principal values the picture holds.
#include <gtest/gtest.h>

#include <string>

#include "criteria/safety_factors.hpp"
#include "mohr_command/data_file_picture.hpp"
#include "tests/support/memory_streams.hpp"

namespace tensor3d::mohr {
namespace {

std::string problemText(int kind) {
  return "t\n\n\n\n\n" + std::to_string(kind) + "\nu\nMPa\nt\n30 0 0\n0 -10 0\n0 0 5\n0\n" +
         (kind >= 3 ? "c\n200000 0.3\n" : "");
}

Picture pictureOf(int kind, const criteria::Strengths& strengths) {
  tensor3d::testing::TextBytes bytes(problemText(kind));
  return dataFilePicture(bytes, "datos.txt", "/datos.txt", strengths).problem.picture;
}

// Kinds 1 and 3 measure the data's stresses, kind 4 the converted ones, kind
// 2 none; the principal values are the picture's own, in double precision.
TEST(PictureCriteria, FactorsOfTheStressTensorOfEachKind) {
  const criteria::Strengths strengths{.yield = 100.0};
  for (const int kind : {1, 2, 3, 4}) {
    const Picture picture = pictureOf(kind, strengths);
    for (const Panel& panel : picture.panels) {
      const bool stress = panel.quantity == TensorQuantity::Stress;
      if (stress) {
        ASSERT_TRUE(panel.failure) << kind;
        // The values of the panel's own tensor: the report's to its rounding.
        for (int k = 0; k < 3; ++k) {
          EXPECT_NEAR(panel.doublePrincipal[k], panel.principal[k], 1e-5 * 30) << kind;
        }
        const criteria::SafetyFactors expected =
            criteria::safetyFactors(panel.doublePrincipal, strengths);
        EXPECT_EQ(panel.failure->factors.of(criteria::Criterion::tresca).value,
                  expected.of(criteria::Criterion::tresca).value);
      } else if (kind == 2) {
        ASSERT_TRUE(panel.failure);
        EXPECT_EQ(panel.failure->factors.of(criteria::Criterion::tresca).reason,
                  criteria::NoFactor::strainOnly);
      } else {
        EXPECT_FALSE(panel.failure) << kind;
      }
    }
  }
  for (const Panel& panel : pictureOf(3, {}).panels) EXPECT_FALSE(panel.failure);
}

}  // namespace
}  // namespace tensor3d::mohr
