// The in-memory run gives what tensor3d-mohr gives for the same data file,
// every time it is called.
#include "problem_runs/picture_in_memory.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/platform.hpp"

namespace tensor3d::mohr {
namespace {

const std::string kind3 =
    "t\n\n\n\n\n3\nu\n'kg/cm2'\nt\n80 30 -20\n30 -40 10\n-20 10 60\n1\nG 1 1 1\nc\n2.1E6 0.3\n";

TEST(PictureInMemory, GivesThePictureThePassesAndNoMessagesForASoundProblem) {
  const PictureInMemory run = drawInMemory(kind3, {"acero.txt"});
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.console.empty());
  EXPECT_TRUE(run.svg.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "));
  ASSERT_EQ(run.passes.size(), 2u);
  EXPECT_TRUE(run.passes[0].stress);
  EXPECT_EQ(run.passes[0].units, "kg/cm2");
  EXPECT_FLOAT_EQ(run.passes[0].principal[0], 95.6872f);
  EXPECT_FALSE(run.passes[1].stress);
  EXPECT_EQ(run.passes[1].units, "");
  EXPECT_GT(run.passes[1].principal[0], run.passes[1].principal[2]);
}

TEST(PictureInMemory, RepeatedCallsGiveTheSameResult) {
  const std::string end(platform::consoleLineEnd());
  const std::string doubtful =
      "t\n\n\n\n\n4\nu\nMPa\nt\n0.001 0 0\n0 -0.001 0\n0 0 0\n1\ng 1 0 0\nc\n70000 0,5\n";
  const PictureInMemory first = drawInMemory(doubtful, {"pieza.txt"});
  EXPECT_EQ(
      first.console,
      "tensor3d-mohr: pieza.txt: renglon 14: la direccion 1 no lleva marco G ni P y queda sin "
      "analizar; escriba G (ejes generales) o P (ejes principales), en mayuscula" +
          end +
          "tensor3d-mohr: pieza.txt: renglon 16: coma entre dos cifras: se leen dos valores; el "
          "decimal se escribe con punto (0.5, no 0,5)" +
          end);
  for (int again = 0; again < 3; ++again) {
    const PictureInMemory next = drawInMemory(doubtful, {"pieza.txt"});
    EXPECT_EQ(next.svg, first.svg);
    EXPECT_EQ(next.console, first.console);
    EXPECT_EQ(next.status, first.status);
  }
}

TEST(PictureInMemory, NothingToDrawGivesStatusOneAndNoPicture) {
  const std::string end(platform::consoleLineEnd());
  const PictureInMemory notFinite =
      drawInMemory("t\n\n\n\n\n1\nu\nMPa\nt\nNaN 0 0\n0 1 0\n0 0 2\n0\n", {"placa.txt"});
  EXPECT_EQ(notFinite.status, 1);
  EXPECT_TRUE(notFinite.svg.empty());
  EXPECT_TRUE(notFinite.passes.empty());
  EXPECT_EQ(
      notFinite.console,
      "tensor3d-mohr: placa.txt: pasada 1: tensor con valores no finitos (NaN o infinito); no "
      "se escribe el diagrama" +
          end);

  // A read failure: tensor3d's own diagnostic, naming the file as given.
  const PictureInMemory cut = drawInMemory("t\n\n\n\n\n1\nu\nMPa\n", {"corto.txt"});
  EXPECT_EQ(cut.status, 1);
  EXPECT_TRUE(cut.svg.empty());
  EXPECT_EQ(cut.console,
            "quvelo: severe (24): end-of-file during read, unit 1, file corto.txt" + end);
}

}  // namespace
}  // namespace tensor3d::mohr
