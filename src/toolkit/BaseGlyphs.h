#pragma once
// The master drawing of the toolkit's lettering: characters 28 to 126 on a grid of 5 columns by
// 9 rows (rows 0 to 6 reach from the capital height down to the base line, rows 7 and 8 hold the
// descenders). The four bitmap fonts are made from it.
#include <array>
#include <cstdint>

namespace toolkit {

struct BaseGlyph {
    std::array<uint8_t, 9> rows{};  // bit 7 is the leftmost column
    int width = 0;                  // columns used, 1 to 5
};

inline constexpr int firstGlyph = 28;
inline constexpr int lastGlyph = 126;
inline constexpr int glyphCount = lastGlyph - firstGlyph + 1;

const std::array<BaseGlyph, glyphCount>& baseGlyphs();

} // namespace toolkit
