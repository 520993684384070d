#include "report/elastic_block.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "report/report_texts.hpp"
#include "tests/support/memory_streams.hpp"
#include "tests/support/tensor_rows.hpp"

namespace tensor3d {
namespace {

using testing::Rows;
using testing::tensorOf;

constexpr std::string_view units = "GPa       ";

// The block of the conversion of `rows`, which hold `given`.
std::string blockOf(const Rows& rows, TensorQuantity given, float E, float nu) {
  ElasticConstants elastic{E, nu};
  deriveModuli(elastic);
  const ConvertedTensor conversion = convertTensor(tensorOf(rows), given, elastic);
  testing::MemorySink sink;
  RecordWriter writer(sink);
  writeElasticBlock(writer, conversion, units);
  return sink.bytes();
}

// Stresses from strains: the invariant, and the units on the tensor.
TEST(ElasticBlock, StressesFromStrainsWithZeroPoisson) {
  EXPECT_EQ(blockOf({{{0.5f, 0.25f, 0.0625f}, {9, -0.125f, 0}, {9, 9, 0.25f}}},
                    TensorQuantity::Strain, 200.0f, 0.0f),
            " _________________________\r\n"
            " CON TEORIA DE ELASTICIDAD\r\n"
            " \r\n"
            " PROPIEDADES ELASTICAS:\r\n"
            " MODULO DE ELASTICIDAD:   200.0000     (GPa       )\r\n"
            " MODULO DE RIGIDEZ AL CORTANTE:   100.0000     (GPa       )\r\n"
            " RELACION DE POISSON:  0.0000000E+00\r\n"
            " LAMDA=  0.0000000E+00 (GPa       )\r\n"
            " \r\n"
            " ESFUERZOS A PARTIR DE DEFORMACIONES\r\n"
            " INVARIANTE LINEAL I1=  0.6250000    \r\n"
            " TENSOR ESFUERZOS    (GPa       )\r\n"
            "      0.10000000E+03      0.50000000E+02      0.12500000E+02\r\n"
            "      0.50000000E+02     -0.25000000E+02      0.00000000E+00\r\n"
            "      0.12500000E+02      0.00000000E+00      0.50000000E+02\r\n");
}

// Strains from stresses: lambda too, but no invariant and no units on the
// tensor.
TEST(ElasticBlock, StrainsFromPureShear) {
  EXPECT_EQ(blockOf({{{0, 64, 0}, {64, 0, 0}, {0, 0, 0}}}, TensorQuantity::Stress, 256.0f, 0.0f),
            " _________________________\r\n"
            " CON TEORIA DE ELASTICIDAD\r\n"
            " \r\n"
            " PROPIEDADES ELASTICAS:\r\n"
            " MODULO DE ELASTICIDAD:   256.0000     (GPa       )\r\n"
            " MODULO DE RIGIDEZ AL CORTANTE:   128.0000     (GPa       )\r\n"
            " RELACION DE POISSON:  0.0000000E+00\r\n"
            " LAMDA=  0.0000000E+00 (GPa       )\r\n"
            " \r\n"
            " DEFORMACIONES A PARTIR DE ESFUERZOS\r\n"
            " TENSOR DEFORMACIONES\r\n"
            "      0.00000000E+00      0.25000000E+00      0.00000000E+00\r\n"
            "      0.25000000E+00      0.00000000E+00      0.00000000E+00\r\n"
            "      0.00000000E+00      0.00000000E+00      0.00000000E+00\r\n");
}

TEST(ElasticBlock, ConvertedRowsShowEightDigits) {
  EXPECT_NE(blockOf({{{1, 100, 12.5f}, {0, 20, 37.3f}, {0, 0, -7}}}, TensorQuantity::Stress,
                    70000.0f, 0.33f)
                .find(" TENSOR DEFORMACIONES\r\n"
                      "     -0.47000001E-04      0.19000001E-02      0.23750002E-03\r\n"
                      "      0.19000001E-02      0.31400000E-03      0.70870004E-03\r\n"
                      "      0.23750002E-03      0.70870004E-03     -0.19900000E-03\r\n"),
            std::string::npos);
}

TEST(ElasticBlock, InfinitiesAndNaNAreShownAsSuch) {
  const std::string incompressible =
      blockOf({{{1, 0, 0}, {0, -1, 0}, {0, 0, 0}}}, TensorQuantity::Strain, 3.0f, 0.5f);
  EXPECT_NE(incompressible.find(" LAMDA=       Infinity (GPa       )\r\n"), std::string::npos);
  EXPECT_NE(incompressible.find("                 NaN"), std::string::npos);
  const std::string auxetic =
      blockOf({{{1, 8, 0}, {8, 2, 0}, {0, 0, 3}}}, TensorQuantity::Stress, 100.0f, -1.0f);
  EXPECT_NE(auxetic.find(" MODULO DE RIGIDEZ AL CORTANTE:       Infinity (GPa       )\r\n"),
            std::string::npos);
  EXPECT_NE(auxetic.find(" LAMDA=      -Infinity (GPa       )\r\n"), std::string::npos);
}

}  // namespace
}  // namespace tensor3d
