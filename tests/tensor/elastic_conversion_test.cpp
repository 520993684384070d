#include "tensor/elastic_conversion.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/tensor_rows.hpp"

namespace tensor3d {
namespace {

using testing::Rows;
using testing::tensorOf;

// Hooke's law worked in double precision, and the round trip stresses ->
// strains -> stresses.
TEST(ElasticPhysics, HookesLawAndRoundTrip) {
  const Rows stresses{{{80, -30, 15}, {-30, 40, 20}, {15, 20, -60}}};
  const double E = 200000.0;
  const double nu = 0.3;
  ElasticConstants elastic{static_cast<float>(E), static_cast<float>(nu)};
  deriveModuli(elastic);
  Tensor3 strains;
  EXPECT_EQ(hookeConversion(tensorOf(stresses), 3, elastic, strains), 2);

  const double trace = stresses[0][0] + stresses[1][1] + stresses[2][2];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      const double expected = ((1.0 + nu) * stresses[i][j] - (i == j ? nu * trace : 0.0)) / E;
      EXPECT_NEAR(strains(i + 1, j + 1), expected, 1e-6 * std::fabs(expected) + 1e-12);
    }
  }

  Tensor3 back;
  EXPECT_EQ(hookeConversion(strains, 4, elastic, back), 1);
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      EXPECT_NEAR(back(i + 1, j + 1), stresses[i][j], 2e-5 * 100.0);
    }
  }
}

// The conversion may write its result over the tensor it reads.
TEST(ElasticPhysics, ConversionInPlaceGivesTheSameTensor) {
  ElasticConstants elastic{70000.0f, 0.33f};
  deriveModuli(elastic);
  const Tensor3 strains =
      tensorOf({{{1e-3f, 2e-4f, 0}, {2e-4f, -3e-4f, 5e-5f}, {0, 5e-5f, 2e-4f}}});
  Tensor3 apart;
  (void)hookeConversion(strains, 4, elastic, apart);
  Tensor3 inPlace = strains;
  (void)hookeConversion(inPlace, 4, elastic, inPlace);
  EXPECT_EQ(inPlace.elements, apart.elements);
}

}  // namespace
}  // namespace tensor3d
