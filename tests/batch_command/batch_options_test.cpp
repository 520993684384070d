// tensor3d-lote's command line read into its settings: the columns named by
// --columnas, --id and --galgas, the rosette's options, and every misuse
// refused with its reason; and the same settings taken one by one, as the
// page's engine takes its fields.
#include "batch_command/batch_options.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch_command/command_texts.hpp"

namespace tensor3d::lote {
namespace {

BatchOptions read(const std::vector<std::string_view>& arguments) {
  return readBatchOptions(arguments);
}

std::optional<std::string> named(const BatchOptions& options, batch::ColumnRole role) {
  return options.columns.of(role);
}

TEST(BatchOptions, ColumnsAreNamedByKey) {
  const BatchOptions options =
      read({"--columnas", "id=Element,xx=S11 (MPa),xz=S13", "--columnas", "yy=S22", "t.csv"});
  ASSERT_EQ(options.request, BatchOptions::Request::Run) << options.misuse;
  EXPECT_EQ(named(options, batch::ColumnRole::id), "Element");
  EXPECT_EQ(named(options, batch::ColumnRole::xx), "S11 (MPa)");
  EXPECT_EQ(named(options, batch::ColumnRole::yy), "S22");
  EXPECT_EQ(named(options, batch::ColumnRole::xz), "S13");
  EXPECT_FALSE(named(options, batch::ColumnRole::zz));
  EXPECT_EQ(options.inputName, "t.csv");
  // --id is --columnas id=.
  EXPECT_EQ(named(read({"--id", "Nodo"}), batch::ColumnRole::id), "Nodo");
}

TEST(BatchOptions, ARosettesTable) {
  const BatchOptions options =
      read({"--roseta", "delta", "--galgas", "G1,G2,G3", "--young", "200e3", "--poisson", "0,3",
            "--unidad-galgas", "mm/m", "--lugar", "deformacion-plana", "--medidas"});
  ASSERT_EQ(options.request, BatchOptions::Request::Run) << options.misuse;
  const auto rosette = rosetteOf(options);
  ASSERT_TRUE(rosette);
  EXPECT_EQ(rosette->layout, RosetteLayout::Delta);
  EXPECT_EQ(rosette->unit, GaugeUnit::MillimetrePerMetre);
  EXPECT_FALSE(rosette->freeSurface);
  EXPECT_EQ(rosette->modulus, 200000);
  EXPECT_EQ(rosette->poisson, 0.3);
  EXPECT_EQ(named(options, batch::ColumnRole::c), "G3");
  EXPECT_TRUE(options.measures);
  const BatchOptions defaults = read({"--roseta", "rectangular", "--young", "1", "--poisson", "0"});
  ASSERT_EQ(defaults.request, BatchOptions::Request::Run) << defaults.misuse;
  EXPECT_EQ(rosetteOf(defaults)->unit, GaugeUnit::Microstrain);
  EXPECT_TRUE(rosetteOf(defaults)->freeSurface);
  EXPECT_FALSE(rosetteOf(read({"--conservar"})));
}

std::string badValue(std::string_view option, std::string_view value) {
  return std::string(texts::badValue) + std::string(option) + std::string(texts::afterOption) +
         std::string(value);
}

TEST(BatchOptions, MisusesAreRefusedWithTheirReason) {
  struct Misuse {
    std::vector<std::string_view> arguments;
    std::string reason;
  };
  const std::string rosette = "--roseta";
  const Misuse misuses[] = {
      {{"--columnas", "zz2=S33"}, std::string(texts::unknownColumnKey) + "zz2"},
      {{"--columnas", "ID=Element"}, std::string(texts::unknownColumnKey) + "ID"},
      {{"--columnas", "id=Element,S11"}, std::string(texts::columnPairExpected) + "S11"},
      {{"--columnas", "xx="}, std::string(texts::emptyColumnName) + "xx"},
      {{"--id", ""}, std::string(texts::emptyColumnName) + "id"},
      {{"--columnas", "id=A", "--id", "B"}, std::string(texts::columnNamedTwice) + "id"},
      {{"--columnas"}, std::string(texts::missingValue) + "--columnas"},
      {{"--galgas", "a,b"}, badValue("--galgas", "a,b")},
      {{"--roseta", "rectangular", "--galgas", "a,b,c,d", "--young", "1", "--poisson", "0"},
       badValue("--galgas", "a,b,c,d")},
      {{"--roseta", "cuadrada"}, badValue("--roseta", "cuadrada")},
      {{"--roseta", "delta", "--young", "0"}, badValue("--young", "0")},
      {{"--roseta", "delta", "--poisson", "0.5"}, badValue("--poisson", "0.5")},
      {{"--roseta", "delta", "--poisson", "-1"}, badValue("--poisson", "-1")},
      {{"--roseta", "delta", "--unidad-galgas", "ue"}, badValue("--unidad-galgas", "ue")},
      {{"--roseta", "delta", "--lugar", "aire"}, badValue("--lugar", "aire")},
      {{"--roseta", "delta", "--young", "1"}, std::string(texts::rosetteWithoutModuli)},
      {{"--young", "1"}, std::string(texts::rosetteValuesAlone)},
      {{"--galgas", "x,y,z"}, std::string(texts::rosetteValuesAlone)},
      {{"--columnas", "a=G1"}, std::string(texts::rosetteValuesAlone)},
      {{"--roseta", "delta", "--young", "1", "--poisson", "0", "--deformaciones"},
       std::string(texts::rosetteWithStrains)},
      {{"--roseta", "delta", "--young", "1", "--poisson", "0", "--columnas", "xx=S11"},
       std::string(texts::rosetteComponentsNamed)},
      {{"--medida"}, std::string(texts::unknownArgument) + "--medida"},
  };
  for (const Misuse& misuse : misuses) {
    const BatchOptions options = read(misuse.arguments);
    EXPECT_EQ(options.request, BatchOptions::Request::Misused) << misuse.reason;
    EXPECT_EQ(options.misuse, misuse.reason);
  }
}

// The page's engine takes a field as the command line takes its option.
TEST(BatchSettings, AFieldIsTakenAsItsOption) {
  BatchSettings settings;
  EXPECT_TRUE(turnOn(settings, "conservar"));
  EXPECT_FALSE(turnOn(settings, "hilos"));
  EXPECT_FALSE(takesValue("hilos"));
  EXPECT_TRUE(takesValue("fluencia"));
  EXPECT_EQ(takeSetting(settings, "fluencia", "250"), std::nullopt);
  EXPECT_EQ(chooseColumn(settings, "id", "Element"), std::nullopt);
  EXPECT_EQ(chooseColumn(settings, "zz", "S33"), std::nullopt);
  EXPECT_EQ(settingsProblem(settings), std::nullopt);
  const BatchOptions options =
      read({"--conservar", "--fluencia", "250", "--columnas", "id=Element,zz=S33"});
  EXPECT_EQ(settings.keepColumns, options.keepColumns);
  EXPECT_EQ(settings.strengths->yield, options.strengths->yield);
  EXPECT_EQ(settings.columns.names, options.columns.names);
  EXPECT_EQ(takeSetting(settings, "cifras", "0"), badValue("--cifras", "0"));
}

}  // namespace
}  // namespace tensor3d::lote
