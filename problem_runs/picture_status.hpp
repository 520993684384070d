// The exit statuses of tensor3d-mohr, which the picture of each data file
// decides; a misused command line gives commandLineMisused
// (run/command_skeleton.hpp).
#pragma once

namespace tensor3d::mohr {

inline constexpr int allPicturesWritten = 0;
inline constexpr int somePictureNotWritten = 1;

}  // namespace tensor3d::mohr
