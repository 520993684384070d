#include "tensor/elastic_conversion.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/support/tensor_rows.hpp"

namespace tensor3d {
namespace {

using testing::Rows;
using testing::tensorOf;

constexpr float infinity = std::numeric_limits<float>::infinity();

ConvertedTensor convert(const Rows& rows, TensorQuantity given, float E, float nu) {
  ElasticConstants elastic{E, nu};
  deriveModuli(elastic);
  return convertTensor(tensorOf(rows), given, elastic);
}

void expectSymmetric(const Tensor3& t) {
  EXPECT_EQ(t(2, 1), t(1, 2));
  EXPECT_EQ(t(3, 1), t(1, 3));
  EXPECT_EQ(t(3, 2), t(2, 3));
}

// Hooke's law worked in double precision, and the round trip stresses ->
// strains -> stresses.
TEST(ElasticPhysics, HookesLawAndRoundTrip) {
  const Rows stresses{{{80, -30, 15}, {-30, 40, 20}, {15, 20, -60}}};
  const double E = 200000.0;
  const double nu = 0.3;
  ElasticConstants elastic{static_cast<float>(E), static_cast<float>(nu)};
  deriveModuli(elastic);
  const ConvertedTensor strains =
      convertTensor(tensorOf(stresses), TensorQuantity::Stress, elastic);
  EXPECT_EQ(strains.quantity, TensorQuantity::Strain);

  const double trace = stresses[0][0] + stresses[1][1] + stresses[2][2];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      const double expected = ((1.0 + nu) * stresses[i][j] - (i == j ? nu * trace : 0.0)) / E;
      EXPECT_NEAR(strains.tensor(i + 1, j + 1), expected, 1e-6 * std::fabs(expected) + 1e-12);
    }
  }

  const ConvertedTensor back = convertTensor(strains.tensor, TensorQuantity::Strain, elastic);
  EXPECT_EQ(back.quantity, TensorQuantity::Stress);
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      EXPECT_NEAR(back.tensor(i + 1, j + 1), stresses[i][j], 2e-5 * 100.0);
    }
  }
}

// The conversions may write their result over the tensor they read.
TEST(ElasticPhysics, ConversionInPlaceGivesTheSameTensor) {
  ElasticConstants elastic{70000.0f, 0.33f};
  deriveModuli(elastic);
  elastic = convertTensor(Tensor3{}, TensorQuantity::Strain, elastic).elastic;
  const Tensor3 strains =
      tensorOf({{{1e-3f, 2e-4f, 0}, {2e-4f, -3e-4f, 5e-5f}, {0, 5e-5f, 2e-4f}}});
  Tensor3 apart;
  stressesFromStrains(strains, elastic, apart);
  Tensor3 inPlace = strains;
  stressesFromStrains(inPlace, elastic, inPlace);
  EXPECT_EQ(inPlace.elements, apart.elements);
}

// With nu = 0 lambda vanishes and every stress is 2 G = E times its strain.
// The lower triangle given (9s) takes no part; the invariant is the volume
// strain.
TEST(ConvertTensor, StressesFromStrainsWithZeroPoisson) {
  const ConvertedTensor c = convert({{{0.5f, 0.25f, 0.0625f}, {9, -0.125f, 0}, {9, 9, 0.25f}}},
                                    TensorQuantity::Strain, 200.0f, 0.0f);
  EXPECT_EQ(c.quantity, TensorQuantity::Stress);
  EXPECT_EQ(c.elastic.G, 100.0f);
  EXPECT_EQ(c.elastic.lambda, 0.0f);
  EXPECT_EQ(c.linearInvariant, 0.625f);
  EXPECT_EQ(c.tensor(1, 1), 100.0f);
  EXPECT_EQ(c.tensor(1, 2), 50.0f);
  EXPECT_EQ(c.tensor(1, 3), 12.5f);
  EXPECT_EQ(c.tensor(2, 2), -25.0f);
  EXPECT_EQ(c.tensor(2, 3), 0.0f);
  EXPECT_EQ(c.tensor(3, 3), 50.0f);
  expectSymmetric(c.tensor);
}

TEST(ConvertTensor, StrainsFromUniaxialStress) {
  const ConvertedTensor c =
      convert({{{64, 0, 0}, {-5, 0, 0}, {7, 3, 0}}}, TensorQuantity::Stress, 256.0f, 0.25f);
  EXPECT_EQ(c.quantity, TensorQuantity::Strain);
  EXPECT_EQ(c.tensor(1, 1), 0.25f);
  EXPECT_EQ(c.tensor(2, 2), -0.0625f);
  EXPECT_EQ(c.tensor(3, 3), -0.0625f);
  EXPECT_EQ(c.tensor(2, 1), 0.0f);
  EXPECT_EQ(c.tensor(3, 1), 0.0f);
  EXPECT_EQ(c.tensor(3, 2), 0.0f);
  expectSymmetric(c.tensor);
}

// Products by the reciprocals, in their grouping: dividing instead would give
// -0.46999998E-04 and 0.19000000E-02, and lambda from 1 - 2 nu 51083.59375.
TEST(ConvertTensor, StrainsKeepTheirGrouping) {
  const ConvertedTensor c = convert({{{1, 100, 12.5f}, {0, 20, 37.3f}, {0, 0, -7}}},
                                    TensorQuantity::Stress, 70000.0f, 0.33f);
  EXPECT_EQ(c.elastic.G, 26315.7890625f);
  EXPECT_EQ(c.elastic.lambda, 51083.59765625f);
  EXPECT_EQ(c.tensor(1, 1), -0.47000001e-04f);
  EXPECT_EQ(c.tensor(1, 2), 0.19000001e-02f);
}

TEST(ConvertTensor, DegenerateConstantsGiveInfinitiesAndNaN) {
  // nu = 0.5: lambda is infinite; a volume-preserving strain gives NaN.
  const ConvertedTensor incompressible =
      convert({{{1, 0, 0}, {0, -1, 0}, {0, 0, 0}}}, TensorQuantity::Strain, 3.0f, 0.5f);
  EXPECT_EQ(incompressible.elastic.lambda, infinity);
  EXPECT_TRUE(std::isnan(incompressible.tensor(1, 1)));
  const ConvertedTensor swelling =
      convert({{{1, 0, 0}, {0, 0, 0}, {0, 0, 0}}}, TensorQuantity::Strain, 3.0f, 0.5f);
  EXPECT_EQ(swelling.tensor(1, 1), infinity);

  // nu = -1: G is infinite and shear strains vanish.
  const ConvertedTensor auxetic =
      convert({{{1, 8, 0}, {8, 2, 0}, {0, 0, 3}}}, TensorQuantity::Stress, 100.0f, -1.0f);
  EXPECT_EQ(auxetic.elastic.G, infinity);
  EXPECT_EQ(auxetic.elastic.lambda, -infinity);
  EXPECT_EQ(auxetic.tensor(1, 2), 0.0f);
}

}  // namespace
}  // namespace tensor3d
