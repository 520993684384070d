#include "mohr/svg_picture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "mohr/panel_layout.hpp"
#include "tests/mohr/sample_panels.hpp"
#include "tests/mohr/svg_scan.hpp"

namespace tensor3d::mohr {
namespace {

using testing::attributeNumber;
using testing::attributeText;
using testing::elementsOfClass;
using testing::firstStartTag;
using testing::panelsOf;
using testing::stressPanelOf;
using testing::textsOfClass;

std::string pictureOf(std::vector<Panel> panels) {
  return svgPicture(Picture{std::move(panels), {}});
}

bool contains(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

TEST(MohrSvgPicture, IsAStandaloneDocumentOfKnownSize) {
  const std::string svg = pictureOf({testing::exampleStressPanel()});
  EXPECT_TRUE(svg.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "));
  EXPECT_TRUE(svg.ends_with("</svg>\n"));
  const std::string root = firstStartTag(svg, "svg");
  EXPECT_EQ(attributeText(root, "xmlns"), "http://www.w3.org/2000/svg");
  EXPECT_EQ(attributeText(root, "version"), "1.1");
  EXPECT_EQ(attributeNumber(root, "width"), layout::pictureWidth);
  EXPECT_GT(attributeNumber(root, "height"), layout::plotTop + layout::plotWidth);
  EXPECT_EQ(attributeText(root, "viewBox"),
            "0 0 " + attributeText(root, "width") + " " + attributeText(root, "height"));
  EXPECT_TRUE(contains(svg, "<title>C\xC3\xADrculos de Mohr</title>"));
  EXPECT_TRUE(contains(svg, "<style"));
}

TEST(MohrSvgPicture, StacksPanelsInPassOrder) {
  const std::string svg = pictureOf({testing::exampleStressPanel(), testing::exampleStrainPanel()});
  const std::vector<std::string> groups = elementsOfClass(svg, "panel");
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(attributeText(groups[0], "transform"), "translate(0,0)");
  const std::string second = attributeText(groups[1], "transform");
  double offset = 0;
  std::from_chars(second.data() + second.find(',') + 1, second.data() + second.size(), offset);
  EXPECT_GT(offset, layout::plotTop + layout::plotWidth);
  EXPECT_LT(offset, attributeNumber(firstStartTag(svg, "svg"), "height"));

  const std::vector<std::string> panels = panelsOf(svg);
  EXPECT_TRUE(contains(panels[0], "C\xC3\xADrculos de Mohr \xE2\x80\x94 tensor de esfuerzos"));
  EXPECT_TRUE(contains(panels[0], "Tensor de los datos"));
  EXPECT_TRUE(contains(panels[1], "C\xC3\xADrculos de Mohr \xE2\x80\x94 tensor de deformaciones"));
  EXPECT_TRUE(contains(panels[1], "Segunda pasada: tensor convertido por la ley de Hooke"));
}

struct CircleCase {
  std::array<float, 3> principal;
  int pointCircles;  // circles of radius zero
};

TEST(MohrSvgPicture, DrawsThreeCirclesPerPanelEvenWhenTheyShrinkToPoints) {
  const CircleCase cases[] = {
      {{3, 2, 1}, 0},
      {{5, 5, 1}, 1},
      {{5, 1, 1}, 1},
      {{4, 4, 4}, 3},
      {{0, 0, 0}, 3},
      {{-2, -2, -2}, 3},
      {{1e-30f, 0, -1e-30f}, 0},
      {{1e38f, 1e38f, -1e38f}, 1},
  };
  for (const CircleCase& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.principal[0] << " " << c.principal[1] << " " << c.principal[2]);
    const std::string svg = pictureOf({stressPanelOf(c.principal)});
    const std::vector<std::string> circles = elementsOfClass(svg, "mohr-circle");
    ASSERT_EQ(circles.size(), 3u);
    EXPECT_EQ(
        std::count_if(circles.begin(), circles.end(),
                      [](const std::string& circle) { return attributeText(circle, "r") == "0"; }),
        c.pointCircles);
    const std::vector<std::string> marks = elementsOfClass(svg, "principal-mark");
    ASSERT_EQ(marks.size(), 3u);
    // The outer circle meets the axis at the marks of lambda1 and lambda3; all
    // circles sit on the axis.
    const std::string& outer = circles[0];
    const double cx = attributeNumber(outer, "cx");
    const double r = attributeNumber(outer, "r");
    EXPECT_NEAR(cx + r, attributeNumber(marks[0], "cx"), 0.02);
    EXPECT_NEAR(cx - r, attributeNumber(marks[2], "cx"), 0.02);
    for (const std::string& circle : circles) {
      EXPECT_EQ(attributeText(circle, "cy"), attributeText(marks[0], "cy"));
      EXPECT_EQ(attributeText(circle, "transform"), "");
    }
  }
}

TEST(MohrSvgPicture, ShadesTheRegionBetweenTheCircles) {
  const std::string svg = pictureOf({testing::exampleStressPanel()});
  const std::vector<std::string> regions = elementsOfClass(svg, "admissible-region");
  ASSERT_EQ(regions.size(), 1u);
  EXPECT_EQ(attributeText(regions[0], "fill-rule"), "evenodd");
  const std::string path = attributeText(regions[0], "d");
  EXPECT_EQ(std::count(path.begin(), path.end(), 'M'), 3) << "one closed figure per circle";
  EXPECT_EQ(std::count(path.begin(), path.end(), 'Z'), 3);
}

TEST(MohrSvgPicture, DrawsPlanePointsInOrderWithTheirCaseNumbers) {
  Panel panel = stressPanelOf({10, 4, -6});
  // Normal components growing along the entries, case numbers not.
  panel.points = {{5, -4, 3}, {2, 1, 6}, {9, 8, 1}};
  const std::string svg = pictureOf({panel});
  const std::vector<std::string> points = elementsOfClass(svg, "plane-point");
  ASSERT_EQ(points.size(), 3u);
  EXPECT_LT(attributeNumber(points[0], "cx"), attributeNumber(points[1], "cx"));
  EXPECT_LT(attributeNumber(points[1], "cx"), attributeNumber(points[2], "cx"));
  // Larger shear is drawn higher up.
  EXPECT_LT(attributeNumber(points[1], "cy"), attributeNumber(points[0], "cy"));
  EXPECT_EQ(textsOfClass(svg, "point-label"), (std::vector<std::string>{"5", "2", "9"}));
}

TEST(MohrSvgPicture, PointsOnOneSpotShareOneLabel) {
  Panel panel = stressPanelOf({10, 4, -6});
  panel.points = {{1, 10, 0}, {2, 2, 7}, {3, 10, 0}};
  const std::string svg = pictureOf({panel});
  EXPECT_EQ(elementsOfClass(svg, "plane-point").size(), 3u);
  EXPECT_EQ(textsOfClass(svg, "point-label"), (std::vector<std::string>{"1, 3", "2"}));
}

TEST(MohrSvgPicture, NamesTheCasesWithoutAPointByCause) {
  Panel panel = stressPanelOf({10, 4, -6});
  EXPECT_TRUE(textsOfClass(pictureOf({panel}), "note").empty());

  panel.pointless = {{3, PointlessCause::ZeroLength}};
  EXPECT_EQ(textsOfClass(pictureOf({panel}), "note"),
            (std::vector<std::string>{"Sin punto (direcci\xC3\xB3n de longitud cero): caso 3"}));

  panel.pointless = {{1, PointlessCause::OtherFrame},
                     {2, PointlessCause::OutOfRange},
                     {4, PointlessCause::ZeroLength},
                     {5, PointlessCause::OutOfRange}};
  EXPECT_EQ(textsOfClass(pictureOf({panel}), "note"),
            (std::vector<std::string>{
                "Sin punto (direcci\xC3\xB3n de longitud cero): caso 4",
                "Sin punto (valores fuera del rango de la precisi\xC3\xB3n simple): casos 2, 5",
                "Sin punto (marco distinto de G y P): caso 1"}));
}

TEST(MohrSvgPicture, NotesStandUnderThePanelsWrappedAndEscaped) {
  Picture picture{{stressPanelOf({10, 4, -6})}, {}};
  const std::string bare = svgPicture(picture);
  EXPECT_TRUE(textsOfClass(bare, "warning").empty());
  EXPECT_EQ(elementsOfClass(bare, "notes-block").size(), 0u);

  const std::string longNote(60, 'x');
  picture.notes = {"rengl\xC3\xB3n 10: T12 < T21 & \"otro\"", longNote + " " + longNote};
  const std::string svg = svgPicture(picture);
  EXPECT_EQ(elementsOfClass(svg, "notes-block").size(), 1u);
  EXPECT_EQ(textsOfClass(svg, "warning"),
            (std::vector<std::string>{"rengl\xC3\xB3n 10: T12 &lt; T21 &amp; &quot;otro&quot;",
                                      longNote, longNote}));
  // The notes make the picture taller than its panel alone.
  EXPECT_GT(svg.size(), bare.size());
}

// What the report printed for a bundled example: the principal values record
// and the extreme shear, token by token.
struct ReportedValues {
  std::array<std::string, 3> principal;
  std::string extreme;
};

std::string firstToken(std::string_view text) {
  std::istringstream stream{std::string(text)};
  std::string token;
  stream >> token;
  return token;
}

ReportedValues reportedValues(const std::string& caseName, std::string_view valuesHeader,
                              std::string_view extremeText) {
  const auto path = std::filesystem::path(__FILE__).parent_path().parent_path() / "driver" /
                    "cases" / caseName / "expected" / "results";
  std::ifstream file(path, std::ios::binary);
  const std::string report{std::istreambuf_iterator<char>(file), {}};
  ReportedValues values;
  const std::size_t header = report.find(valuesHeader);
  if (header == std::string::npos) return values;
  std::istringstream record(report.substr(report.find('\n', header) + 1));
  for (std::string& value : values.principal) record >> value;
  const std::size_t extreme = report.find(extremeText);
  if (extreme != std::string::npos) {
    values.extreme = firstToken(std::string_view(report).substr(extreme + extremeText.size()));
  }
  return values;
}

float parsed(const std::string& token) {
  float value = 0;
  std::from_chars(token.data(), token.data() + token.size(), value);
  return value;
}

struct ExampleCase {
  std::string caseName;
  TensorQuantity quantity;
  std::string_view valuesHeader;
  std::string_view extremeText;
  std::string_view principalName;
  std::string_view extremeSymbol;
  std::string units;  // as the labels show them
};

TEST(MohrSvgPicture, LabelsCarryTheDigitsTheReportPrints) {
  const ExampleCase cases[] = {
      {"kind1-esfuerzos", TensorQuantity::Stress, "    S1           S2          S3     ",
       " CORTARTE MAX", "S", "\xCF\x84", " MPa"},
      {"kind2-deformaciones", TensorQuantity::Strain, "    E1           E2          E3     ",
       " ANGULAR MAX", "E", "\xCE\xB3/2", ""},
  };
  for (const ExampleCase& c : cases) {
    SCOPED_TRACE(c.caseName);
    const ReportedValues reported = reportedValues(c.caseName, c.valuesHeader, c.extremeText);
    ASSERT_FALSE(reported.extreme.empty()) << "the example's expected report is unreadable";
    Panel panel{c.quantity, 1, "MPa       ", {}, parsed(reported.extreme), {}, {}};
    for (std::size_t i = 0; i < 3; ++i) panel.principal[i] = parsed(reported.principal[i]);
    const std::string svg = pictureOf({panel});

    const std::vector<std::string> labels = textsOfClass(svg, "principal-label");
    ASSERT_EQ(labels.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(labels[i], std::string(c.principalName) + static_cast<char>('1' + i) + " = " +
                               reported.principal[i] + c.units);
    }
    const std::vector<std::string> extreme = textsOfClass(svg, "extreme-label");
    ASSERT_EQ(extreme.size(), 1u);
    EXPECT_TRUE(extreme[0].ends_with(" = " + reported.extreme + c.units)) << extreme[0];
    EXPECT_TRUE(extreme[0].starts_with(c.extremeSymbol));
  }
}

TEST(MohrSvgPicture, ShowsTheAsterisksOfAFieldTooNarrow) {
  const std::string svg = pictureOf({stressPanelOf({3e7f, 1, 0})});
  const std::string label = textsOfClass(svg, "principal-label").at(0);
  EXPECT_TRUE(contains(label, "*****")) << label;
  EXPECT_FALSE(contains(label, "30000000")) << label;
}

TEST(MohrSvgPicture, StaggersLabelsOfClosePrincipalValues) {
  const std::string svg = pictureOf({stressPanelOf({120, 119.5f, 20})});
  const std::vector<std::string> labels = elementsOfClass(svg, "principal-label");
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_NE(attributeNumber(labels[0], "y"), attributeNumber(labels[1], "y"));
  EXPECT_EQ(attributeNumber(labels[0], "y"), attributeNumber(labels[2], "y"));
}

TEST(MohrSvgPicture, ShowsStressUnitsDecodedAndEscapedAndNoUnitsForStrains) {
  Panel stress = testing::exampleStressPanel();
  stress.unitsText = "kg/cm\xB2   ";
  Panel strain = testing::exampleStrainPanel();
  strain.unitsText = "MPa       ";
  std::vector<std::string> panels = panelsOf(pictureOf({stress, strain}));
  EXPECT_TRUE(contains(
      panels[0], "C\xC3\xADrculos de Mohr \xE2\x80\x94 tensor de esfuerzos (kg/cm\xC2\xB2)<"));
  EXPECT_TRUE(textsOfClass(panels[0], "principal-label")[0].ends_with(" kg/cm\xC2\xB2"));
  EXPECT_FALSE(contains(panels[1], "MPa"));

  stress.unitsText = "a<b&c     ";
  const std::string escaped = pictureOf({stress});
  EXPECT_TRUE(contains(escaped, "a&lt;b&amp;c"));
  EXPECT_FALSE(contains(escaped, "a<b"));
}

TEST(MohrSvgPicture, TabulatesDerivedValuesWithPoweredUnits) {
  const struct {
    const char* units;
    std::vector<std::string> values;
  } cases[] = {
      {"MPa       ",
       {"100 MPa", "0 MPa\xC2\xB2", "0 MPa\xC2\xB3", "100 MPa", "33.3333 MPa", "47.1405 MPa"}},
      {"kg/cm2    ",
       {"100 kg/cm2", "0 (kg/cm2)\xC2\xB2", "0 (kg/cm2)\xC2\xB3", "100 kg/cm2", "33.3333 kg/cm2",
        "47.1405 kg/cm2"}},
      {"          ", {"100", "0", "0", "100", "33.3333", "47.1405"}},
  };
  for (const auto& c : cases) {
    Panel panel = stressPanelOf({100, 0, 0});
    panel.unitsText = c.units;
    EXPECT_EQ(textsOfClass(pictureOf({panel}), "table-value"), c.values) << c.units;
  }
  Panel strain = testing::exampleStrainPanel();
  strain.principal = {0.001f, 0, -0.001f};
  EXPECT_EQ(textsOfClass(pictureOf({strain}), "table-value"),
            (std::vector<std::string>{"0", "-1e-06", "0", "0", "0.00163299"}));
}

// A sensible drawing keeps the circles and points inside the plot box.
void expectInsidePlot(const std::string& panel) {
  const double left = layout::plotLeft - 0.01;
  const double right = layout::plotLeft + layout::plotWidth + 0.01;
  const double top = layout::plotTop - 0.01;
  const double bottom = layout::plotTop + layout::plotWidth + 0.01;
  for (const std::string& circle : elementsOfClass(panel, "mohr-circle")) {
    const double cx = attributeNumber(circle, "cx");
    const double cy = attributeNumber(circle, "cy");
    const double r = attributeNumber(circle, "r");
    EXPECT_GE(cx - r, left) << circle;
    EXPECT_LE(cx + r, right) << circle;
    EXPECT_GE(cy - r, top) << circle;
    EXPECT_LE(cy + r, bottom) << circle;
  }
  for (const std::string& point : elementsOfClass(panel, "plane-point")) {
    EXPECT_GE(attributeNumber(point, "cx"), left) << point;
    EXPECT_LE(attributeNumber(point, "cx"), right) << point;
    EXPECT_GE(attributeNumber(point, "cy"), top) << point;
    EXPECT_LE(attributeNumber(point, "cy"), bottom) << point;
  }
}

bool holdsNanOrInfinity(std::string svg) {
  std::transform(svg.begin(), svg.end(), svg.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return contains(svg, "nan") || contains(svg, "inf");
}

// A random state of magnitudes 1e-30 to 1e38, often with equal values, and
// the points of random directions in it, computed as exactly as doubles allow.
Panel randomPanel(std::mt19937& random) {
  std::uniform_real_distribution<double> decade(-30, 38);
  std::bernoulli_distribution coin(0.5);
  std::uniform_int_distribution<int> pick(0, 5);
  std::array<float, 3> principal{};
  for (float& value : principal) {
    value = static_cast<float>((coin(random) ? 1 : -1) * std::pow(10.0, decade(random)));
  }
  switch (pick(random)) {
    case 0: principal[1] = principal[0]; break;
    case 1: principal[2] = principal[0]; break;
    case 2: principal = {principal[0], principal[0], principal[0]}; break;
    case 3: principal[2] = 0; break;
    default: break;
  }
  std::sort(principal.begin(), principal.end(), std::greater<>());
  Panel panel{coin(random) ? TensorQuantity::Stress : TensorQuantity::Strain,
              coin(random) ? 1 : 2,
              "MPa       ",
              principal,
              (principal[0] - principal[2]) * 0.5f,
              {},
              {}};
  std::normal_distribution<double> component;
  for (std::int32_t entry = 1; entry <= 4; ++entry) {
    std::array<double, 3> n{component(random), component(random), component(random)};
    const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    double normal = 0;
    double squared = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      const double traction = principal[i] * (n[i] / length);
      normal += traction * (n[i] / length);
      squared += traction * traction;
    }
    panel.points.push_back(
        {entry, static_cast<float>(normal),
         static_cast<float>(std::sqrt(std::max(0.0, squared - normal * normal)))});
  }
  return panel;
}

TEST(MohrSvgPicture, StaysFiniteAndInsideThePlotAcrossTheFloatRange) {
  std::mt19937 random(20250603);
  for (int trial = 0; trial < 300; ++trial) {
    const Panel first = randomPanel(random);
    const Panel second = randomPanel(random);
    SCOPED_TRACE(::testing::Message() << "trial " << trial << ": " << first.principal[0] << " "
                                      << first.principal[1] << " " << first.principal[2]);
    const std::string svg = pictureOf({first, second});
    ASSERT_FALSE(holdsNanOrInfinity(svg));
    const std::vector<std::string> panels = panelsOf(svg);
    ASSERT_EQ(panels.size(), 2u);
    for (const std::string& panel : panels) {
      EXPECT_EQ(elementsOfClass(panel, "mohr-circle").size(), 3u);
      EXPECT_EQ(elementsOfClass(panel, "plane-point").size(), 4u);
      expectInsidePlot(panel);
    }
  }
}

}  // namespace
}  // namespace tensor3d::mohr
