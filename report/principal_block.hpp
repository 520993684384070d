// The report block of the principal analysis of one pass. It is written in
// two parts, because the eigen-solver runs between them and may pause the run.
#pragma once

#include <array>
#include <string_view>

#include "analysis/pass_analysis.hpp"
#include "problem/problem_kind.hpp"
#include "tensor/principal_analysis.hpp"
#include "textio/record_writer.hpp"

namespace tensor3d {

// The block's heading and the characteristic polynomial, {I1, -I2, I3}.
void writePolynomial(RecordWriter& results, const std::array<Real, 3>& coefficients);

// The ordered principal values of the tensor of a pass, the cosine table,
// the angles with the axes and the extreme shear (as the analysis computed
// them) and the closing separator.
void writePrincipalValues(RecordWriter& results, const PassAnalysis& pass,
                          std::string_view unitsText);

}  // namespace tensor3d
