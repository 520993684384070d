#include "batch/rosette_rows.hpp"

#include <optional>

#include "companion/hooke_substitution.hpp"

namespace tensor3d::batch {

std::array<double, 6> rosetteStresses(const RosetteSettings& settings,
                                      const std::array<double, 3>& readings) {
  const RosetteStrains strains =
      rosetteStrains(settings.layout, settings.unit, readings,
                     settings.freeSurface ? std::optional<double>(settings.poisson) : std::nullopt);
  const double ezz = settings.freeSurface ? strains.ezz.value_or(0.0) : 0.0;
  const numerics::Matrix3 tensor{
      {{strains.exx, strains.exy, 0.0}, {strains.exy, strains.eyy, 0.0}, {0.0, 0.0, ezz}}};
  const companion::HookeSubstitution hooke = companion::hookeSubstitutionOf(
      tensor, TensorQuantity::Strain, settings.modulus, settings.poisson, numerics::Matrix3{});
  const numerics::Matrix3& s = hooke.result;
  return {s[0][0], s[1][1], s[2][2], s[0][1], s[1][2], s[0][2]};
}

}  // namespace tensor3d::batch
