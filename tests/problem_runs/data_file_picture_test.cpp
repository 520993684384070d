// The numbers a data file gives its picture: the plane points of known
// states, the passes, the refusals and what they say, and a seeded sweep over
// random states.
#include "problem_runs/data_file_picture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "tests/support/memory_streams.hpp"
#include "tests/support/random_matrices.hpp"

namespace tensor3d::mohr {
namespace {

// A problem data file of `kind` with the tensor rows, the direction records
// and, for kinds 3 and 4, the constants record.
std::string problemText(int kind, const std::string& rows, const std::string& directions,
                        const std::string& constants = "") {
  return "titulo\n\n\n\n\n" + std::to_string(kind) + "\nunidades\nMPa\ntensor\n" + rows +
         directions + (constants.empty() ? "" : "constantes\n" + constants + "\n");
}

ProblemPicture pictureOfText(const std::string& text) {
  tensor3d::testing::TextBytes bytes(text);
  return dataFilePicture(bytes, {"datos.txt"}, "/datos.txt").problem;
}

TEST(MohrProblemPicture, AxisDirectionsOfADiagonalTensorLandOnThePrincipalValues) {
  const ProblemPicture result =
      pictureOfText(problemText(1, "3 0 0\n0 2 0\n0 0 1\n", "3\nG 1 0 0\nG 0 1 0\nP 0 0 1\n"));
  ASSERT_EQ(result.picture.panels.size(), 1u);
  const Panel& panel = result.picture.panels[0];
  EXPECT_EQ(panel.quantity, TensorQuantity::Stress);
  EXPECT_EQ(panel.principal, (std::array<float, 3>{3, 2, 1}));
  EXPECT_EQ(panel.extremeShear, 1.0f);
  ASSERT_EQ(panel.points.size(), 3u);
  const float expected[3][2] = {{3, 0}, {2, 0}, {1, 0}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(panel.points[i].caseNumber, static_cast<std::int32_t>(i + 1));
    EXPECT_EQ(panel.points[i].normal, expected[i][0]) << "case " << i + 1;
    EXPECT_EQ(panel.points[i].shear, expected[i][1]) << "case " << i + 1;
  }
}

TEST(MohrProblemPicture, OctahedralDirectionInPrincipalAxesLandsOnTheOctahedralPoint) {
  const ProblemPicture result =
      pictureOfText(problemText(1, "80 30 -20\n30 -40 10\n-20 10 60\n", "1\nP 1 1 1\n"));
  const Panel& panel = result.picture.panels.at(0);
  const double l1 = panel.principal[0], l2 = panel.principal[1], l3 = panel.principal[2];
  const double normal = (l1 + l2 + l3) / 3.0;
  const double shear =
      std::sqrt((l1 - l2) * (l1 - l2) + (l2 - l3) * (l2 - l3) + (l3 - l1) * (l3 - l1)) / 3.0;
  ASSERT_EQ(panel.points.size(), 1u);
  EXPECT_NEAR(panel.points[0].normal, normal, 1e-4);
  EXPECT_NEAR(panel.points[0].shear, shear, 1e-4);
}

TEST(MohrProblemPicture, ConvertingKindsGiveTheSecondPassOfTheOtherQuantity) {
  const ProblemPicture stresses =
      pictureOfText(problemText(3, "100 0 0\n0 0 0\n0 0 0\n", "1\nG 1 0 0\n", "200000 0.25"));
  ASSERT_EQ(stresses.picture.panels.size(), 2u);
  EXPECT_EQ(stresses.picture.panels[1].quantity, TensorQuantity::Strain);
  EXPECT_EQ(stresses.picture.panels[1].pass, 2);
  EXPECT_FLOAT_EQ(stresses.picture.panels[1].principal[0], 100.0f / 200000.0f);
  ASSERT_EQ(stresses.picture.panels[1].points.size(), 1u);

  const ProblemPicture strains =
      pictureOfText(problemText(4, "0.001 0 0\n0 0 0\n0 0 0\n", "0\n", "200000 0"));
  ASSERT_EQ(strains.picture.panels.size(), 2u);
  EXPECT_EQ(strains.picture.panels[0].quantity, TensorQuantity::Strain);
  EXPECT_EQ(strains.picture.panels[1].quantity, TensorQuantity::Stress);
  EXPECT_FLOAT_EQ(strains.picture.panels[1].principal[0], 200.0f);
}

TEST(MohrProblemPicture, APassThatCannotBeDrawnIsNamedAndTheOtherIsDrawn) {
  const std::string notFinite = "pasada 1: tensor con valores no finitos (NaN o infinito)";
  const std::string noPicture = "; no se escribe el diagrama";
  for (const char* rows : {"NaN 0 0\n0 1 0\n0 0 2\n", "1 0 0\n0 Inf 0\n0 0 2\n"}) {
    const ProblemPicture result = pictureOfText(problemText(2, rows, "0\n"));
    EXPECT_TRUE(result.picture.panels.empty());
    EXPECT_EQ(result.messages, (std::vector<std::string>{notFinite + noPicture}));
  }
  // Finite data whose principal values overflow single precision.
  const ProblemPicture huge =
      pictureOfText(problemText(1, "3e38 3e38 0\n3e38 3e38 0\n0 0 0\n", "0\n"));
  EXPECT_TRUE(huge.picture.panels.empty());
  ASSERT_EQ(huge.messages.size(), 1u);
  EXPECT_EQ(huge.messages[0].rfind(
                "pasada 1: los valores principales exceden la precisi\xC3\xB3n simple", 0),
            0u);

  // nu = 0.5 makes lambda infinite; a strain without volume change then
  // gives NaN stresses, while the strains themselves can be drawn.
  const ProblemPicture converted =
      pictureOfText(problemText(4, "0.001 0 0\n0 -0.001 0\n0 0 0\n", "0\n", "70000 0.5"));
  ASSERT_EQ(converted.picture.panels.size(), 1u);
  EXPECT_EQ(converted.picture.panels[0].pass, 1);
  const std::string secondPass =
      "pasada 2: el tensor convertido por la ley de Hooke no es finito; revise E y nu; el "
      "diagrama muestra solo la pasada 1";
  EXPECT_EQ(converted.messages.back(), secondPass);
  EXPECT_EQ(converted.picture.notes.back(), secondPass);
}

TEST(MohrProblemPicture, CasesWithoutAPointKeepTheirCause) {
  const ProblemPicture mixed = pictureOfText(
      problemText(1, "5 1 0\n1 2 0\n0 0 1\n", "4\nG 0 0 0\ng 1 0 0\nX 1 0 0\nP 0 1 0\n"));
  const Panel& panel = mixed.picture.panels.at(0);
  ASSERT_EQ(panel.pointless.size(), 3u);
  EXPECT_EQ(panel.pointless[0].cause, PointlessCause::ZeroLength);
  EXPECT_EQ(panel.pointless[1].cause, PointlessCause::OtherFrame);
  EXPECT_EQ(panel.pointless[2].caseNumber, 3);
  EXPECT_EQ(panel.pointless[2].cause, PointlessCause::OtherFrame);
  ASSERT_EQ(panel.points.size(), 1u);
  EXPECT_EQ(panel.points[0].caseNumber, 4);

  // Neither direction is zero: the squared length of the stress vector
  // overflows.
  const ProblemPicture huge =
      pictureOfText(problemText(1, "1e20 0 0\n0 5e19 0\n0 0 1\n", "2\nG 1 0 0\nP 0 1 1\n"));
  const Panel& hugePanel = huge.picture.panels.at(0);
  ASSERT_EQ(hugePanel.pointless.size(), 2u);
  EXPECT_EQ(hugePanel.pointless[0].cause, PointlessCause::OutOfRange);
  EXPECT_EQ(hugePanel.pointless[1].cause, PointlessCause::OutOfRange);
  EXPECT_EQ(huge.messages.size(), 2u);
}

// Every plane's (normal, shear) pair lies in the region the three circles
// bound: inside the big one, outside the two small ones, within the rounding
// of single precision relative to the size of the state.
TEST(MohrProblemPicture, RandomPlanesLieInTheRegionOfTheCircles) {
  tensor3d::testing::RandomMatrices random(20261212);
  for (int index = 0; index < 500; ++index) {
    const numerics::Matrix3 q = random.rotation();
    const double spectrum[3] = {random.between(-100, 100), random.between(-100, 100),
                                random.between(-100, 100)};
    std::string rows;
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        double value = 0.0;
        for (int k = 0; k < 3; ++k) value += q[i][k] * spectrum[k] * q[j][k];
        rows += std::to_string(value) + (j < 2 ? " " : "\n");
      }
    }
    std::string directions = "6\n";
    for (int d = 0; d < 6; ++d) {
      directions += (d % 2 == 0 ? "G " : "P ") + std::to_string(random.between(-1, 1)) + " " +
                    std::to_string(random.between(-1, 1)) + " " +
                    std::to_string(random.between(-1, 1)) + "\n";
    }
    const ProblemPicture result = pictureOfText(problemText(1, rows, directions));
    const Panel& panel = result.picture.panels.at(0);
    ASSERT_EQ(panel.points.size(), 6u);
    const double l1 = panel.principal[0], l2 = panel.principal[1], l3 = panel.principal[2];
    const double tolerance = 1e-4 * std::max(std::fabs(l1), std::fabs(l3)) + 1e-4;
    const auto distance = [](double n, double s, double a, double b) {
      return std::hypot(n - (a + b) / 2.0, s) - std::fabs(a - b) / 2.0;
    };
    for (const PlanePoint& point : panel.points) {
      SCOPED_TRACE("state " + std::to_string(index) + ", case " + std::to_string(point.caseNumber));
      EXPECT_LE(distance(point.normal, point.shear, l1, l3), tolerance);
      EXPECT_GE(distance(point.normal, point.shear, l1, l2), -tolerance);
      EXPECT_GE(distance(point.normal, point.shear, l2, l3), -tolerance);
    }
  }
}

}  // namespace
}  // namespace tensor3d::mohr
