#include "board/StrokeFont.h"

// Placeholder until the glyph table lands: every character is blank.
std::span<const Stroke> glyphStrokes(unsigned char c)
{
    static constexpr Stroke blank[] = {{StrokeOp::end, 0, 0}};
    if (c < strokeFontFirst || c > strokeFontLast) return {};
    return blank;
}
