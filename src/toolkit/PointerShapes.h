#pragma once
// The pointer shapes the toolkit supplies. A shape is 16 screen-mask words, then 16 cursor-mask
// words, rows top first; bit 15 of a word is the leftmost pixel of its row and the hot spot is
// the top-left pixel. Where the screen mask is 0 the pointer paints black, where the cursor mask
// is 1 it paints in the pointer colour.
#include <array>
#include <cstdint>

namespace toolkit {

using CursorShape = std::array<uint16_t, 32>;

// The default pointer.
extern const CursorShape arrowShape;
// Shown while the whole board is redrawn.
extern const CursorShape hourglassShape;

} // namespace toolkit
