#include "tensor/principal_analysis.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>

#include "tensor/characteristic_polynomial.hpp"
#include "tensor/direction_angle.hpp"
#include "tensor/principal_order.hpp"
#include "tests/support/double_reference.hpp"
#include "tests/support/tensor_rows.hpp"

namespace tensor3d {
namespace {

using testing::Rows;
using testing::tensorOf;

constexpr float nan = std::numeric_limits<float>::quiet_NaN();

PrincipalResult principal(const Tensor3& tensor) {
  PrincipalResult result;
  (void)solvePrincipal(tensor, result);
  return result;
}

TEST(SolvePrincipal, SaysWhetherTheSolverConverged) {
  PrincipalResult result;
  EXPECT_TRUE(solvePrincipal(tensorOf({{{4, 1, 0}, {1, 3, 0}, {0, 0, -2}}}), result));
  EXPECT_FALSE(solvePrincipal(tensorOf({{{1, nan, 0}, {0, 2, 0}, {0, 0, 3}}}), result));
}

TEST(SolvePrincipal, ExtremeShearIsHalfTheSpreadOfTheValues) {
  EXPECT_EQ(extremeShear(principal(tensorOf({{{3, 0, 0}, {0, 1, 0}, {0, 0, 2}}}))), 1.0f);
  EXPECT_EQ(extremeShear(principal(tensorOf({{{-4, 0, 0}, {0, 6, 0}, {0, 0, 0}}}))), 5.0f);
}

// Where no value beats both others the order is by value, ties and NaN
// values taking the higher index first, NaN values last.
TEST(SolvePrincipal, TiesAndNaNStillGiveAPermutation) {
  struct Case {
    Rows rows;
    OrderTriple order;
  };
  const Case cases[] = {
      {{{{2, 0, 0}, {0, 2, 0}, {0, 0, 2}}}, {3, 2, 1}},
      {{{{0, 0, 0}, {0, 0, 0}, {0, 0, -5}}}, {2, 1, 3}},
      {{{{nan, 0, 0}, {0, 0, 0}, {0, 0, 0}}}, {3, 2, 1}},
      {{{{1, 0, 0}, {0, nan, 0}, {0, 0, 4}}}, {3, 1, 2}},
  };
  for (const Case& c : cases) {
    const PrincipalResult r = principal(tensorOf(c.rows));
    EXPECT_EQ(r.order, c.order);
    for (int k = 1; k <= 3; ++k) {
      const int m = r.order[k - 1];
      EXPECT_EQ(std::bit_cast<std::uint32_t>(r.ordered[k - 1]),
                std::bit_cast<std::uint32_t>(r.eigenvalues[m - 1]));
      for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(r.cosines[row - 1][k - 1], r.directions(row, m));
        const float expected = row == k ? float(r.ordered[k - 1]) : 0.0f;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(r.principalTensor(row, k)),
                  std::bit_cast<std::uint32_t>(expected));
      }
    }
  }
}

TEST(PrincipalOrder, RankOrderAgreesWithTheChainWhereverTheChainDecides) {
  const float values[] = {-1.0f, 0.0f, -0.0f, 1.0f, nan};
  for (const float a : values) {
    for (const float b : values) {
      for (const float c : values) {
        const std::array<Real, 10> d{a, b, c};
        const std::optional<OrderTriple> chain = orderByChain(d);
        const OrderTriple order = principalOrder(d);
        OrderTriple sorted = order;
        std::ranges::sort(sorted);
        EXPECT_EQ(sorted, (OrderTriple{1, 2, 3})) << a << ' ' << b << ' ' << c;
        if (chain) {
          EXPECT_EQ(*chain, orderByRank(d)) << a << ' ' << b << ' ' << c;
          EXPECT_EQ(order, *chain);
        }
        const bool anyNaN = std::isnan(a) || std::isnan(b) || std::isnan(c);
        const float top = std::max({a, b, c});
        const int atTop = (a == top) + (b == top) + (c == top);
        EXPECT_EQ(chain.has_value(), !anyNaN && atTop == 1) << a << ' ' << b << ' ' << c;
      }
    }
  }
}

TEST(AngleWithAxis, RoundedCosinesBeyondOneStillGiveAnAngle) {
  EXPECT_EQ(angleWithAxis(1.0f), 0.0f);
  EXPECT_EQ(angleWithAxis(std::nextafter(1.0f, 2.0f)), 0.0f);
  EXPECT_EQ(angleWithAxis(-1.0f), 180.0f);
  EXPECT_EQ(angleWithAxis(std::nextafter(-1.0f, -2.0f)), 180.0f);
  EXPECT_EQ(angleWithAxis(0.0f), 90.0f);
  EXPECT_NEAR(angleWithAxis(0.5f), 60.0f, 1e-5f);
  EXPECT_TRUE(std::isnan(angleWithAxis(nan)));
}

// Eigenvalues in double precision, largest first.
std::array<double, 3> referenceEigenvalues(const Rows& rows) {
  numerics::Matrix3 a{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) a[i][j] = rows[i][j];
  }
  const std::array<double, 3> increasing = testing::doubleEigenvalues(a);
  return {increasing[2], increasing[1], increasing[0]};
}

TEST(PrincipalPhysics, TextbookStatesOfStress) {
  const Rows problems[] = {
      {{{50, 30, 20}, {30, -20, -10}, {20, -10, 10}}},
      {{{60, 40, 0}, {40, -20, 0}, {0, 0, 0}}},
      {{{-40, 25, 0}, {25, 80, -30}, {0, -30, 15}}},
      {{{200e-6f, -100e-6f, 50e-6f}, {-100e-6f, 300e-6f, 0}, {50e-6f, 0, -150e-6f}}},
  };
  for (const Rows& rows : problems) {
    const Tensor3 t = tensorOf(rows);
    const PrincipalResult r = principal(t);
    const std::array<double, 3> expected = referenceEigenvalues(rows);
    const double scale = std::max(std::fabs(expected[0]), std::fabs(expected[2]));
    const double tolerance = 4e-7 * scale;
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(r.ordered[k], expected[k], tolerance);
    EXPECT_NEAR((r.ordered[0] - r.ordered[2]) * 0.5f, (expected[0] - expected[2]) / 2.0, tolerance);

    // Column k of the cosine table is a unit eigenvector of lambda k.
    for (int k = 0; k < 3; ++k) {
      double length = 0.0;
      for (int i = 0; i < 3; ++i) {
        double image = 0.0;
        for (int j = 0; j < 3; ++j) image += double(rows[i][j]) * double(r.cosines[j][k]);
        EXPECT_NEAR(image, expected[k] * double(r.cosines[i][k]), 4.0 * tolerance);
        length += double(r.cosines[i][k]) * double(r.cosines[i][k]);
      }
      EXPECT_NEAR(length, 1.0, 1e-6);
    }

    // The coefficients are I1, -I2 and I3.
    const std::array<Real, 3> c = characteristicPolynomial(t);
    const double i1 = expected[0] + expected[1] + expected[2];
    const double i2 =
        expected[0] * expected[1] + expected[1] * expected[2] + expected[2] * expected[0];
    const double i3 = expected[0] * expected[1] * expected[2];
    EXPECT_NEAR(c[0], i1, 1e-6 * scale);
    EXPECT_NEAR(c[1], -i2, 1e-6 * scale * scale);
    EXPECT_NEAR(c[2], i3, 1e-6 * scale * scale * scale);
  }
}

}  // namespace
}  // namespace tensor3d
