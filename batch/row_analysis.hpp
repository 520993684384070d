// The analysis of one row's tensor: what the batch program writes beside it.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "batch/table_columns.hpp"
#include "criteria/safety_factor.hpp"
#include "criteria/safety_factors.hpp"
#include "criteria/strengths.hpp"
#include "numerics/symmetric_eigen3.hpp"

namespace tensor3d::batch {

struct AnalysisSettings {
  TensorKind kind = TensorKind::stress;
  // Strains whose shear components are engineering (twice the tensor's).
  bool engineeringShear = false;
  // The principal directions too.
  bool directions = false;
  // The mean, triaxiality, Lode angle and largest magnitude too.
  bool measures = false;
  // Stresses only: the strengths the safety factors are measured against,
  // checked once for every row.
  std::optional<criteria::FactorPlan> strengths;
};

struct RowResult {
  // The directions only when asked for.
  numerics::PrincipalAxes axes;
  // Stresses: the largest shear stress, von Mises' and Tresca's equivalent
  // stresses. Strains: the largest engineering shear strain and the
  // equivalent strain (two thirds of von Mises' measure); the third unused.
  std::array<double, 3> measures{};
  // With strengths only.
  criteria::SafetyFactors factors{};
  // Only when asked for: the mean value, the triaxiality (stresses only;
  // none where von Mises' measure is zero), the Lode angle in degrees (none
  // where the principal values are equal) and the principal value largest
  // in magnitude, with its sign.
  double mean = 0;
  std::optional<double> triaxiality;
  std::optional<double> lodeDegrees;
  double largestAbsolute = 0;
};

// The criteria whose strengths were given (all, or for the maximum normal
// stress either of its two): the factor columns a table gets.
std::vector<criteria::Criterion> criteriaGiven(const criteria::Strengths& strengths);

// `components` in the order xx, yy, zz, xy, yz, xz, every one finite.
RowResult analyseRow(const std::array<double, 6>& components, const AnalysisSettings& settings);

// True when every number of `result` is finite. Finite components near the
// limit of double precision can still give a result beyond it (an infinity)
// or none (not a number), which no table may show as a result.
bool isFinite(const RowResult& result);

}  // namespace tensor3d::batch
