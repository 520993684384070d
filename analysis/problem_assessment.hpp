// What the analysis of a problem means for those who show it, judged once
// for the picture, its program and the page: the doubts about the data file,
// why a pass or a case cannot be drawn, and, for the strengths given, each
// pass's safety factors with the criterion that governs within each group
// of materials. The presentations word and draw it; none of them decides it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "analysis/problem_analysis.hpp"
#include "criteria/material_group.hpp"
#include "criteria/safety_factor.hpp"
#include "criteria/strengths.hpp"
#include "problem/data_file_doubts.hpp"
#include "problem/decimal_comma_watch.hpp"
#include "problem/problem_data.hpp"

namespace tensor3d {

// Why a pass cannot be drawn.
enum class PassFault {
  TensorNotFinite,     // the data hold NaN or an infinity
  ConvertedNotFinite,  // Hooke's law gave NaN or an infinity (nu = 0.5, E = 0...)
  OutOfRange,          // the principal values or the extreme shear overflowed, or the
                       // eigen-solver did not converge
};

// Why a listed direction has no point.
enum class PointlessCause {
  ZeroLength,  // all three components zero
  OutOfRange,  // its values exceed single precision
  OtherFrame,  // neither G nor P: the report analyses it in no frame
};

struct PointlessCase {
  std::int32_t caseNumber;
  PointlessCause cause;
};

// The factors of one pass's stresses and, for each group of materials, the
// criterion with the smallest factor among the group's (the first of equal
// ones); none where no criterion of the group has a factor.
struct PassCriteria {
  criteria::SafetyFactors factors;
  std::array<std::optional<criteria::Criterion>, criteria::materialGroupCount> governing{};

  const std::optional<criteria::Criterion>& governingIn(criteria::MaterialGroup group) const {
    return governing[static_cast<int>(group)];
  }
};

// The factors with what governs in each group.
PassCriteria groupedCriteria(const criteria::SafetyFactors& factors);

struct PassAssessment {
  std::optional<PassFault> fault;        // none: the pass can be drawn
  std::vector<PointlessCase> pointless;  // of a pass that can be drawn, in entry order
  std::optional<PassCriteria> criteria;  // none: no strength was given, or nothing to measure
};

// What one warning is about: a doubt about the data file, a case of a
// drawable pass without a point (other than one in no frame, which the
// doubts name already), or a pass that cannot be drawn.
enum class WarningTopic { Doubt, PointlessCase, UndrawnPass };

struct Warning {
  WarningTopic topic = WarningTopic::Doubt;
  DataFileDoubt doubt{};        // Doubt
  int pass = 0;                 // PointlessCase and UndrawnPass: 1 or 2
  PointlessCase pointless{};    // PointlessCase
  PassFault fault{};            // UndrawnPass
  bool otherPassDrawn = false;  // UndrawnPass: the other pass can be drawn
};

struct ProblemAssessment {
  std::array<PassAssessment, 2> passes{};
  int passCount = 0;
  // The doubts first, then pass by pass its cases without a point or why it
  // cannot be drawn.
  std::vector<Warning> warnings;

  // Whether any pass can be drawn.
  bool drawable() const;
};

// What a case's "Caso" block shows first: the general axes' values for G,
// the principal axes' values for P; none for another frame.
std::optional<VectorAnalysis> caseValues(const DirectionAnalysis& analysis);

// `problem` read whole (unit vectors formed) and its analysis; `commaNumbers`
// are the data file's lines with a comma between two digits, and the number
// written so; `strengths`, checked already, ask for the failure criteria. A
// stress pass that can be drawn is measured against them; the strain pass of
// a problem of strains alone says that it has no factor; the strain pass of a
// conversion has none, as the stress pass beside it is measured. Like every
// entry of the analysis, it runs in the analysis's floating-point mode.
ProblemAssessment assessProblem(const ProblemData& problem, const ProblemAnalysis& analysis,
                                std::span<const CommaNumber> commaNumbers,
                                const criteria::Strengths& strengths = {});

}  // namespace tensor3d
