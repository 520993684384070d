// What a table's rows hold.
#pragma once

namespace tensor3d::batch {

enum class TensorKind { stress, strain };

}  // namespace tensor3d::batch
