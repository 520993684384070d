// The report block of the principal analysis of one pass. It is written in
// two parts, because the eigen-solver runs between them and may pause the run.
#pragma once

#include <string_view>

#include "problem/problem_kind.hpp"
#include "tensor/matrix10.hpp"
#include "tensor/principal_analysis.hpp"
#include "textio/record_writer.hpp"

namespace tensor3d {

// The block's heading and the characteristic polynomial of the diagonal and
// upper triangle of `tensor`.
void writePolynomial(RecordWriter& results, const Tensor3& tensor);

// The ordered principal values, the cosine table, the angles with the axes,
// the extreme shear and the closing separator.
void writePrincipalValues(RecordWriter& results, const PrincipalResult& result, ProblemKind kind,
                          std::string_view tensorLabel, std::string_view unitsText);

}  // namespace tensor3d
