// What a program that streams a large file tells its user about it: whether
// a stream is a terminal someone watches, how long a file is, and whether
// its output could land on its own input.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/platform.hpp"

namespace tensor3d::platform {

// True when `file` is a terminal or a console window.
bool isTerminal(FileHandle file);

// The size in bytes of the regular file `file` is open on; nothing for a
// pipe, a terminal or a device.
std::optional<std::uint64_t> regularFileSize(FileHandle file);

// False when `file` is open on nothing: a standard stream that the program
// was started with closed. Asked before any file is opened, which would
// otherwise take the closed stream's place.
bool isOpenStream(FileHandle file);

// True when `a` and `b` are open on one regular file (same device and file
// identity): a terminal or a device that is both input and output is not.
bool sameRegularFile(FileHandle a, FileHandle b);

}  // namespace tensor3d::platform
