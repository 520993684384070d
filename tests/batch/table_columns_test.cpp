// The columns of a header as solvers and spreadsheets name them: each
// spelling of a component, a unit after the name, the identifier's names,
// the columns a user names winning over those found, the project's own
// names winning over other spellings, and what is said missing.
#include "batch/table_columns.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "batch/column_spellings.hpp"

namespace tensor3d::batch {
namespace {

std::variant<ColumnPlan, MissingColumns> columnsOf(const std::vector<std::string>& header,
                                                   const ColumnRequest& request = {}) {
  const std::vector<std::string_view> views(header.begin(), header.end());
  return findColumns(views, request);
}

struct SpellingCase {
  const char* name;
  TensorKind kind;
  std::optional<std::size_t> component;  // xx, yy, zz, xy, yz, xz
};

TEST(ColumnSpellings, EachSpellingOfAComponentIsRead) {
  const SpellingCase cases[] = {
      {"s11", TensorKind::stress, 0},
      {"S11", TensorKind::stress, 0},
      {"S-S11", TensorKind::stress, 0},
      {"S11 (MPa)", TensorKind::stress, 0},
      {"  S22[psi] ", TensorKind::stress, 1},
      {"SXX", TensorKind::stress, 0},
      {"sxx", TensorKind::stress, 0},
      {"Sx", TensorKind::stress, 0},
      {"Sz", TensorKind::stress, 2},
      {"S_YZ", TensorKind::stress, 4},
      {"S31", TensorKind::stress, 5},
      {"S13", TensorKind::stress, 5},
      {"SZX", TensorKind::stress, 5},
      {"S21", TensorKind::stress, 3},
      {"e11", TensorKind::strain, 0},
      {"E11", TensorKind::strain, 0},
      {"EXX", TensorKind::strain, 0},
      {"LE12", TensorKind::strain, 3},
      {"LE-LE33", TensorKind::strain, 2},
      // Not components: principal values, other quantities, the other kind.
      {"S1", TensorKind::stress, std::nullopt},
      {"S", TensorKind::stress, std::nullopt},
      {"Sxyz", TensorKind::stress, std::nullopt},
      {"tresca", TensorKind::stress, std::nullopt},
      {"E11", TensorKind::stress, std::nullopt},
      {"S11", TensorKind::strain, std::nullopt},
      {"S44", TensorKind::stress, std::nullopt},
  };
  for (const SpellingCase& c : cases) {
    const auto spelled = componentSpelled(c.name, c.kind);
    ASSERT_EQ(spelled.has_value(), c.component.has_value()) << c.name;
    if (spelled) {
      EXPECT_EQ(spelled->index, *c.component) << c.name;
    }
  }
}

TEST(ColumnSpellings, IdentifiersAndGauges) {
  for (const char* name : {"id", "ID", "Element", "ELEM", "Node", "Nodo", "Elemento", "t",
                           "Tiempo (s)", "instante", "Punto"}) {
    EXPECT_TRUE(identifierSpelled(name)) << name;
  }
  for (const char* name : {"Elements", "sxx", "n", "fila"}) EXPECT_FALSE(identifierSpelled(name));
  EXPECT_EQ(identifierSpelled("Id"), SpellingRank::first);
  const std::pair<const char*, std::optional<std::size_t>> gauges[] = {{"a", 0},
                                                                       {"B", 1},
                                                                       {"gc", 2},
                                                                       {"Galga_A", 0},
                                                                       {"galga b (ue)", 1},
                                                                       {"d", std::nullopt},
                                                                       {"galga", std::nullopt}};
  for (const auto& [name, gauge] : gauges) {
    const auto spelled = gaugeSpelled(name);
    ASSERT_EQ(spelled.has_value(), gauge.has_value()) << name;
    if (spelled) {
      EXPECT_EQ(spelled->index, *gauge) << name;
    }
  }
}

TEST(TableColumns, ASolversExportIsReadWithItsElementColumn) {
  const auto found = columnsOf({"Element", "S-S11 (MPa)", "S-S22 (MPa)", "S-S33 (MPa)",
                                "S-S12 (MPa)", "S-S23 (MPa)", "S-S13 (MPa)", "Zone"});
  const auto& plan = std::get<ColumnPlan>(found);
  EXPECT_EQ(plan.components, (std::array<std::size_t, 6>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(plan.id, 0U);
  // The header's text stays as written, unit and all.
  EXPECT_EQ(plan.headerNames[1], "S-S11 (MPa)");
  EXPECT_EQ(columnsLeftOut(plan), (std::vector<std::string_view>{"Zone"}));
}

TEST(TableColumns, TheProjectsOwnNamesWinOverOtherSpellingsAndIdOverOtherIdentifiers) {
  const auto found =
      columnsOf({"Node", "SX", "s11", "sxx", "syy", "szz", "sxy", "syz", "sxz", "id", "s22"});
  const auto& plan = std::get<ColumnPlan>(found);
  EXPECT_EQ(plan.components[0], 3U);
  EXPECT_EQ(plan.components[1], 4U);
  EXPECT_EQ(plan.id, 9U);
}

TEST(TableColumns, AnElementIdentifiesRowsBeforeAnInstant) {
  const auto found = columnsOf({"T (C)", "Element", "sxx", "syy", "szz", "sxy", "syz", "sxz"});
  EXPECT_EQ(std::get<ColumnPlan>(found).id, 1U);
}

TEST(TableColumns, NamedColumnsWinAndAMissingNamedColumnIsSaid) {
  ColumnRequest request;
  request.choice.names[static_cast<std::size_t>(ColumnRole::id)] = "Nr";
  request.choice.names[static_cast<std::size_t>(ColumnRole::xx)] = "Sigma X";
  const auto found =
      columnsOf({"nr", "id", "Sigma X (MPa)", "sxx", "syy", "szz", "sxy", "syz", "sxz"}, request);
  const auto& plan = std::get<ColumnPlan>(found);
  EXPECT_EQ(plan.id, 0U);
  EXPECT_EQ(plan.components[0], 2U);

  request.choice.names[static_cast<std::size_t>(ColumnRole::xx)] = "Sigma Y";
  const auto missing = std::get<MissingColumns>(
      columnsOf({"nr", "Sigma X", "syy", "szz", "sxy", "syz", "sxz"}, request));
  EXPECT_EQ(missing.named, "Sigma Y");
}

TEST(TableColumns, MissingComponentsAreNamedInBothNamings) {
  const auto missing =
      std::get<MissingColumns>(columnsOf({"id", "sxx", "syy", "szz", "txy", "syz", "sxz"}));
  EXPECT_EQ(missing.components, (std::vector<std::string_view>{"sxy"}));
  EXPECT_EQ(missing.alternatives, (std::vector<std::string_view>{"s12"}));
  EXPECT_FALSE(missing.named);
}

TEST(TableColumns, ARosettesTableReadsItsGaugesAndItsTime) {
  ColumnRequest request;
  request.rosette = true;
  const auto found = columnsOf({"tiempo", "Galga C", "Galga B", "Galga A", "T (C)"}, request);
  const auto& plan = std::get<ColumnPlan>(found);
  EXPECT_EQ(plan.read, 3U);
  EXPECT_EQ(plan.components[0], 3U);
  EXPECT_EQ(plan.components[1], 2U);
  EXPECT_EQ(plan.components[2], 1U);
  EXPECT_EQ(plan.id, 0U);
  const auto missing = std::get<MissingColumns>(columnsOf({"t", "a", "c"}, request));
  EXPECT_EQ(missing.components, (std::vector<std::string_view>{"b"}));
}

}  // namespace
}  // namespace tensor3d::batch
