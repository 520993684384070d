#include "platform/console_window.hpp"

namespace tensor3d::platform {

// A terminal is not made for one program and outlives it.
ConsoleFacts consoleFacts() { return {}; }

}  // namespace tensor3d::platform
