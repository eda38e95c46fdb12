#pragma once
// The small stroke font that text items are lettered with: glyphs for the characters 32 to 127,
// each a list of strokes in font units (7-bit signed, y up, origin on the baseline at the glyph's
// left), cap height 6 units.
#include <cstdint>
#include <span>

namespace board {

enum class StrokeOp : uint8_t { end = 0, moveTo = 1, lineTo = 2 };

struct Stroke {
    StrokeOp op;
    int8_t x;
    int8_t y;
};

inline constexpr int strokeFontFirst = 32;
inline constexpr int strokeFontLast = 127;
inline constexpr int strokeFontCapHeight = 6;

// The strokes of character `c`, ending with an end stroke; an empty span for a character the
// font has no glyph for.
std::span<const Stroke> glyphStrokes(unsigned char c);

} // namespace board
