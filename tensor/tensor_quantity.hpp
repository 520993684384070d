// What a tensor holds: stresses or strains.
#pragma once

namespace tensor3d {

enum class TensorQuantity { Stress, Strain };

}  // namespace tensor3d
