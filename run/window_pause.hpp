// The end of a program whose console window closes with it.
#pragma once

namespace tensor3d {

// Returns `status`. When the program's console window closes with the
// program, first asks to press Enter and waits for it (or for the end of the
// input), so that the last messages can be read.
int waitBeforeWindowCloses(int status);

}  // namespace tensor3d
