// How much of a table is read at once, and how far a row may run: bounds
// that keep memory within a few tens of mebibytes whatever the table holds.
#pragma once

#include <cstddef>

namespace tensor3d::batch {

// About a mebibyte of rows per block: enough that handing a block to a
// thread costs nothing beside its analysis, small enough that the blocks in
// flight stay within a few tens of mebibytes. A build may choose a smaller
// block (the fuzzing build does, so that short inputs cross blocks).
#ifdef TENSOR3D_BATCH_BLOCK_BYTES
inline constexpr std::size_t blockBytes = TENSOR3D_BATCH_BLOCK_BYTES;
#else
inline constexpr std::size_t blockBytes = std::size_t{1} << 20;
#endif

// The longest row read whole, its line end aside; a longer one is a row in
// error, whose bytes are passed over up to its line end.
inline constexpr std::size_t longestRow = 16 * blockBytes;

// The most line ends a quoted field may hold. A quote left open past them
// (or past the longest row) opens no field across lines: its row ends at the
// first line end after it, in error, and the next line is the next row.
inline constexpr std::size_t mostQuotedLineEnds = 100;

}  // namespace tensor3d::batch
