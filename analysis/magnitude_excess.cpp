#include "analysis/magnitude_excess.hpp"

#include <algorithm>
#include <cmath>

namespace tensor3d {

std::optional<MagnitudeExcess> magnitudeExcess(const ProblemAnalysis& analysis, int number) {
  const PassAnalysis& pass = analysis.passes[number - 1];
  double limit = strainMagnitudeLimit;
  if (quantityOf(pass.kind) == TensorQuantity::Stress) {
    if (!analysis.conversion || !(analysis.conversion->elastic.E > 0.0f)) return std::nullopt;
    limit = stressMagnitudeLimitOverE * static_cast<double>(analysis.conversion->elastic.E);
  }
  const auto& ordered = pass.principal.ordered;
  const double largest = std::max(std::fabs(static_cast<double>(ordered[0])),
                                  std::fabs(static_cast<double>(ordered[2])));
  if (!std::isfinite(largest) || !std::isfinite(limit) || largest <= limit) return std::nullopt;
  return MagnitudeExcess{largest, limit};
}

}  // namespace tensor3d
