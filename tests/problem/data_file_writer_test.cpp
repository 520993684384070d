#include "problem/data_file_writer.hpp"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "problem/problem_data.hpp"
#include "tensor/real.hpp"
#include "tests/support/memory_streams.hpp"
#include "textio/number_text.hpp"

namespace tensor3d {
namespace {

// The value the reader gives a number text that the writer wrote.
float readBack(std::string_view text) {
  float value = 0.0f;
  (void)readReal(text.data(), text.data() + text.size(), value);
  return static_cast<float>(Real(value));
}

// Seeded typed problems: numbers as a person types them (a decimal comma,
// the minus sign, blanks around, an empty field), units that need quoting
// and units that do not, every kind, a list from empty to full.
class TypedProblems {
 public:
  explicit TypedProblems(unsigned seed) : engine_(seed) {}

  TypedProblem next() {
    TypedProblem problem;
    for (int title = 0; title < pick(titleCount + 2); ++title) {
      problem.titles.push_back(pick(2) == 0 ? std::string() : "titulo / " + number());
    }
    problem.kind = stressOnly + pick(4);
    constexpr std::array<std::string_view, 7> units{"MPa",     "N/mm2", "kgf cm", "o'k",
                                                    "ksi,psi", "",      "1*2"};
    problem.units = units[static_cast<std::size_t>(pick(units.size()))];
    for (auto& row : problem.tensor) {
      for (std::string& component : row) component = typed(number());
    }
    problem.directions.resize(static_cast<std::size_t>(pick(maxDirections + 1)));
    constexpr std::array<std::string_view, 4> frames{"G", "P", "g", "X"};
    for (TypedDirection& direction : problem.directions) {
      direction.frame = frames[static_cast<std::size_t>(pick(frames.size()))];
      for (std::string& component : direction.components) component = typed(number());
    }
    problem.constants = {typed(number()), typed(number())};
    return problem;
  }

 private:
  int pick(std::size_t count) {
    return std::uniform_int_distribution<int>(0, static_cast<int>(count) - 1)(engine_);
  }
  std::string number() {
    const float value = std::uniform_real_distribution<float>(-3.0e5f, 3.0e5f)(engine_) /
                        static_cast<float>(1 << pick(24));
    std::array<char, 32> text{};
    const auto end =
        std::to_chars(text.data(), text.data() + text.size(), value,
                      pick(2) == 0 ? std::chars_format::general : std::chars_format::scientific);
    return std::string(text.data(), end.ptr);
  }
  // As typed into a field.
  std::string typed(std::string text) {
    switch (pick(5)) {
      case 0:
        if (const std::size_t point = text.find('.'); point != std::string::npos) text[point] = ',';
        break;
      case 1:
        if (text.front() == '-') text.replace(0, 1, "\xE2\x88\x92");
        break;
      case 2: return " " + text + "\t";
      case 3:
        if (pick(4) == 0) return "";
        break;
      default: break;
    }
    return text;
  }

  std::mt19937 engine_;
};

TEST(DataFileWriter, WhatItWritesReadsBackAsTheProblemTyped) {
  TypedProblems problems(20261214);
  for (int round = 0; round < 300; ++round) {
    const TypedProblem typed = problems.next();
    const std::optional<std::string> text = dataFileText(typed);
    ASSERT_TRUE(text) << round;
    testing::TextRecords records(*text);
    ProblemDataReader reader(records, "datos.txt");
    ProblemData read;
    ASSERT_FALSE(readProblem(reader, read)) << *text;
    for (std::size_t title = 0; title < static_cast<std::size_t>(titleCount); ++title) {
      EXPECT_EQ(read.titles[title], title < typed.titles.size() ? typed.titles[title] : "");
    }
    EXPECT_EQ(read.kind, typed.kind);
    std::string units = typed.units;
    units.resize(unitsTextLength, ' ');
    EXPECT_EQ(unitsTextOf(read), units) << *text;
    for (int i = 1; i <= 3; ++i) {
      for (int j = 1; j <= 3; ++j) {
        const std::string& number = typed.tensor[i - 1][j - 1];
        EXPECT_EQ(read.tensor(i, j), readBack(*numberText(number))) << number;
      }
    }
    ASSERT_EQ(read.directionCount, static_cast<std::int32_t>(typed.directions.size()));
    for (std::size_t entry = 0; entry < typed.directions.size(); ++entry) {
      const TypedDirection& direction = typed.directions[entry];
      EXPECT_EQ(std::string_view(read.directions[entry].frame.data(), 1), direction.frame);
      for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(read.directions[entry].components[k],
                  readBack(*numberText(direction.components[k])));
      }
    }
    if (convertsByHooke(typed.kind)) {
      EXPECT_EQ(read.elastic.E, readBack(*numberText(typed.constants[0])));
      EXPECT_EQ(read.elastic.nu, readBack(*numberText(typed.constants[1])));
    }
  }
}

// What a person may type in one field that the reader would take for more
// than one value, or for no number at all.
TEST(DataFileWriter, AFieldHoldingMoreThanOneValueNeverReachesTheText) {
  for (const std::string_view field : {"1 000", "1\t000", "1, 5", "2*3", "1/", "'1'", "1\n2"}) {
    EXPECT_FALSE(numberText(field)) << field;
    TypedProblem problem;
    problem.kind = strainConverted;
    problem.tensor[1][2] = field;
    problem.directions.push_back({"G", {"1", std::string(field), "0"}});
    problem.constants[1] = field;
    EXPECT_FALSE(dataFileText(problem)) << field;
    const std::vector<RefusedNumber> refused = refusedNumbers(problem);
    ASSERT_EQ(refused.size(), 3u) << field;
    EXPECT_EQ(refused[0].item, ProblemItem::TensorRow2);
    EXPECT_EQ(refused[0].index, 2);
    EXPECT_EQ(refused[0].place, 2u);
    EXPECT_EQ(refused[1].item, ProblemItem::Direction);
    EXPECT_EQ(refused[1].index, 1);
    EXPECT_EQ(refused[1].place, 1u);
    EXPECT_EQ(refused[2].item, ProblemItem::ElasticConstants);
    EXPECT_EQ(refused[2].place, 1u);
  }
  // Constants a kind does not read are not written, so not refused either.
  TypedProblem stress;
  stress.constants[0] = "1 000";
  EXPECT_TRUE(dataFileText(stress));
}

}  // namespace
}  // namespace tensor3d
