#pragma once
// The four bitmap fonts of the toolkit. A font is one block of bytes:
//   0                      R, the pixel rows of every glyph
//   1 + (c - 28) * (R + 1) the advance width of character c in pixels
//   2 + (c - 28) * (R + 1) the glyph's R rows, top first, bit 7 the leftmost pixel
// for the characters 28 to 126. The line height of a font is R + 1.
#include <cstdint>

namespace toolkit {

// R 9, proportional, advance widths 2 to 6: labels of set-up dialogs, file browser fields.
const uint8_t* smallFont();
// R 14, advance mostly 8 (5 for the blank, 4 to 7 for narrow letters and punctuation): menus, dialogs, prompts; the font of the 350- and 480-line screens.
const uint8_t* normalFont();
// R 24, advance mostly 8: the title of the abort box.
const uint8_t* largeFont();
// R 9, advance mostly 8: the font of the 200-line CGA screen.
const uint8_t* cgaFont();

} // namespace toolkit
