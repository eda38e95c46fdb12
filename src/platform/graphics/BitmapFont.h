#pragma once
// The library's 8 x 8 bitmap font for outtextxy.
#include <cstdint>

namespace gfx {

struct BitmapFont {
    static constexpr int width = 8;
    static constexpr int height = 8;

    // The 8 rows of a character, top first, bit 7 the left column.
    static const uint8_t* glyph(unsigned char c);
};

} // namespace gfx
