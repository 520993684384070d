#include "report/principal_block.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>
#include <string>

#include "report/report_texts.hpp"
#include "tensor/characteristic_polynomial.hpp"
#include "tensor/direction_angle.hpp"
#include "tensor/principal_order.hpp"
#include "tests/support/memory_streams.hpp"
#include "tests/support/tensor_rows.hpp"

namespace tensor3d {
namespace {

using testing::Rows;
using testing::tensorOf;

constexpr float nan = std::numeric_limits<float>::quiet_NaN();

struct Block {
  std::string bytes;
  PrincipalResult result;
};

Block principalBlock(const Tensor3& tensor, ProblemKind kind, std::string_view units) {
  testing::MemorySink sink;
  RecordWriter writer(sink);
  Block block;
  writePolynomial(writer, characteristicPolynomial(tensor));
  PassAnalysis pass;
  pass.kind = kind;
  (void)solvePrincipal(tensor, pass.principal);
  pass.angles = principalAngles(pass.principal);
  pass.extremeShear = extremeShear(pass.principal);
  block.result = pass.principal;
  writePrincipalValues(writer, pass, units);
  block.bytes = sink.bytes();
  return block;
}

TEST(PrincipalBlock, DiagonalStressTensorOrdersValuesAndCutsUnitsInAngleRecords) {
  const Block block =
      principalBlock(tensorOf({{{3, 0, 0}, {0, 1, 0}, {0, 0, 2}}}), 1, "MegaPascal");
  EXPECT_EQ(block.bytes,
            " \r\n"
            " C\xC1LCULO DEL TENSOR PRINCIPAL\r\n"
            " POLINOMIO CARACTERISTICO\r\n"
            "-S^3+ 0.60000000E+01 S^2 +-0.11000000E+02 S + 0.60000000E+01\r\n"
            " \r\n"
            " ESFUERZOS     PRINCIPALES ORDENADOS\r\n"
            "    S1           S2          S3     \r\n"
            "      3.0000      2.0000      1.0000\r\n"
            " COSENOS DIRECTORES\r\n"
            "     1         2         3     \r\n"
            "   1.0000000   0.0000000   0.0000000\r\n"
            "   0.0000000   0.0000000   1.0000000\r\n"
            "   0.0000000   1.0000000   0.0000000\r\n"
            " \r\n"
            " \r\n"
            "      3.0000(MegaPasc)  EN LA DIRECCION      0.00     90.00     90.00\r\n"
            "      2.0000(MegaPasc)  EN LA DIRECCION     90.00     90.00      0.00\r\n"
            "      1.0000(MegaPasc)  EN LA DIRECCION     90.00      0.00     90.00\r\n"
            " \r\n"
            " ESFUERZO CORTARTE MAX   1.000000     (MegaPascal)\r\n"
            " \r\n"
            " _________________________\r\n");
  EXPECT_EQ(block.result.order, (OrderTriple{1, 3, 2}));
}

// The two zero values tie for the middle: the higher index is the middle one,
// so the z axis is written before the y axis.
TEST(PrincipalBlock, UniaxialStrainTakesIndexThreeAsMiddle) {
  const Block block =
      principalBlock(tensorOf({{{5, 0, 0}, {0, 0, 0}, {0, 0, 0}}}), 2, "MPa       ");
  EXPECT_EQ(block.bytes,
            " \r\n"
            " C\xC1LCULO DEL TENSOR PRINCIPAL\r\n"
            " POLINOMIO CARACTERISTICO\r\n"
            "-S^3+ 0.50000000E+01 S^2 + 0.00000000E+00 S + 0.00000000E+00\r\n"
            " \r\n"
            " DEFORMACIONES PRINCIPALES ORDENADOS\r\n"
            "    E1           E2          E3     \r\n"
            "   5.0000000   0.0000000   0.0000000\r\n"
            " COSENOS DIRECTORES\r\n"
            "     1         2         3     \r\n"
            "   1.0000000   0.0000000   0.0000000\r\n"
            "   0.0000000   0.0000000   1.0000000\r\n"
            "   0.0000000   1.0000000   0.0000000\r\n"
            " \r\n"
            " \r\n"
            " 5.0000000 EN LA DIRECCION       0.00     90.00     90.00\r\n"
            " 0.0000000  EN LA DIRECCION     90.00     90.00      0.00\r\n"
            " 0.0000000  EN LA DIRECCION     90.00      0.00     90.00\r\n"
            " \r\n"
            " DEFORMACI\xD3N ANGULAR MAX   2.500000    \r\n"
            " \r\n"
            " _________________________\r\n");
}

// Other groupings of the same sums differ in the last digits: -I2 would read
// 4.8400002 or -0.20000172, -0.20000029, -0.19999886; I3 -1.3310008.
TEST(PrincipalBlock, PolynomialKeepsItsGrouping) {
  struct Case {
    Rows rows;
    std::string_view record;
  };
  const Case cases[] = {
      {{{{1.1f, 2.2f, 3.3f}, {2.2f, 4.4f, 5.5f}, {3.3f, 5.5f, 6.6f}}},
       "\r\n-S^3+ 0.12100000E+02 S^2 + 0.48399982E+01 S +-0.13310013E+01\r\n"},
      {{{{0.7f, 1.9f, 2.3f}, {1.9f, 3.7f, 4.1f}, {2.3f, 4.1f, 5.3f}}},
       "\r\n-S^3+ 0.97000008E+01 S^2 +-0.20000124E+00 S +-0.91200340E+00\r\n"},
  };
  for (const Case& c : cases) {
    const std::string bytes = principalBlock(tensorOf(c.rows), 1, "MPa       ").bytes;
    EXPECT_NE(bytes.find(c.record), std::string::npos) << bytes;
  }
}

// Kinds 3 and 4 word the block as kinds 1 and 2.
TEST(PrincipalBlock, WordingFollowsTheKind) {
  const Tensor3 t = tensorOf({{{4, 1, 0}, {1, 3, 0}, {0, 0, -2}}});
  EXPECT_EQ(principalBlock(t, 3, "MPa       ").bytes, principalBlock(t, 1, "MPa       ").bytes);
  EXPECT_EQ(principalBlock(t, 4, "MPa       ").bytes, principalBlock(t, 2, "MPa       ").bytes);
}

TEST(PrincipalBlock, ReadsOnlyTheUpperTriangleAndLeavesTheTensorIntact) {
  const Tensor3 upper = tensorOf({{{10, 2, -3}, {99, 20, 5}, {-77, 0.5f, 30}}});
  const Tensor3 symmetric = tensorOf({{{10, 2, -3}, {2, 20, 5}, {-3, 5, 30}}});
  const Tensor3 before = upper;
  const Block fromUpper = principalBlock(upper, 1, "MPa       ");
  EXPECT_EQ(fromUpper.bytes, principalBlock(symmetric, 1, "MPa       ").bytes);
  EXPECT_EQ(upper.elements, before.elements);
}

TEST(PrincipalBlock, NaNValuesAreWrittenAsNaN) {
  const std::string bytes =
      principalBlock(tensorOf({{{nan, 0, 0}, {0, 0, 0}, {0, 0, 0}}}), 1, "MPa       ").bytes;
  EXPECT_NE(bytes.find("      0.0000      0.0000         NaN\r\n"), std::string::npos);
  EXPECT_NE(bytes.find(" ESFUERZO CORTARTE MAX            NaN (MPa       )"), std::string::npos);
}

TEST(AngleWithAxis, ArcCosineIsCorrectlyRounded) {
  // acos(-0.70630431) = 2.35506027..., nearer to 2.3550603f than to the float
  // below it; an arc cosine one unit low prints this angle as 134.93.
  const float cosine = std::bit_cast<float>(0xBF34D05Cu);
  EXPECT_EQ(angleWithAxis(cosine), (2.3550603f / 3.1415927f) * 180.0f);
  testing::MemorySink sink;
  RecordWriter writer(sink);
  constexpr LayoutElement angleField[] = {layout::fixed(10, 2)};
  writer.writeWithLayout(angleField, {angleWithAxis(cosine)});
  EXPECT_EQ(sink.bytes(), "    134.94\r\n");
}

}  // namespace
}  // namespace tensor3d
