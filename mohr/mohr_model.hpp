// What one Mohr-circle picture shows: plain numbers computed beforehand by the
// analysis, one panel per analysed tensor.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/derived_values.hpp"
#include "analysis/problem_assessment.hpp"
#include "criteria/strengths.hpp"
#include "tensor/tensor_quantity.hpp"

namespace tensor3d::mohr {

// The normal and shear components on the plane (stresses) or along the
// direction (strains) of one listed direction.
struct PlanePoint {
  std::int32_t caseNumber;  // the report's case number (1-based entry index)
  float normal;             // sigma n, or the linear strain epsilon n
  float shear;              // tau n, or the tensor shear strain gamma/2; never negative
  // The label shown instead of the case number (XML text); empty: the number.
  std::string_view name{};
};

// The failure criteria the user asked the picture for: their envelopes are
// drawn over a stress panel and their factors listed beside it.
struct FailureCriteria {
  criteria::Strengths strengths;
  PassCriteria assessed;
};

struct Panel {
  TensorQuantity quantity;
  int pass;  // 1 or 2; the second pass analyses the converted tensor
  // The units text of the data file as read (10 bytes, blank-padded,
  // Windows-1252 or UTF-8); strains have no units.
  std::string unitsText;
  std::array<float, 3> principal;        // largest first, as the report prints them
  float extremeShear;                    // (lambda1 - lambda3) * 0.5f, as the report computes it
  std::vector<PlanePoint> points;        // finite values only, in entry order
  std::vector<PointlessCase> pointless;  // in entry order
  DerivedValues derived{};               // of the principal values, for the table
  std::optional<FailureCriteria> failure{};  // none: no strength was given
};

struct Picture {
  std::vector<Panel> panels;       // the passes that can be drawn, in pass order
  std::vector<std::string> notes;  // UTF-8 plain text, shown under the panels
};

}  // namespace tensor3d::mohr
