// The four fonts are made from the master drawing of BaseGlyphs: the small font takes it as it
// stands with proportional widths; the others thicken its strokes to two pixels, set it in a cell
// of 8 pixels (narrower for the blank, the narrow letters and the punctuation) and stretch it to
// their height.
#include "toolkit/Fonts.h"

#include "toolkit/BaseGlyphs.h"

#include <algorithm>
#include <vector>

namespace toolkit {

namespace {

// Thickens vertical strokes one pixel to the right, but never closes a one-pixel gap.
uint8_t thicken(uint8_t bits)
{
    return uint8_t(bits | ((bits >> 1) & ~(bits << 1)));
}

// The narrow letters and the punctuation take only their drawn columns and a margin either side,
// so that a line of text (the whole menu bar among them) fits the 640-pixel screen.
bool narrow(int c)
{
    switch (c) {
    case 'i': case 'l': case 't': case 'r': case 'f': case 'j': case 'I': case '1': case '/':
    case '.': case ',': case ':': case ';': case '\'': case '!': case '|': case '`': return true;
    default: return false;
    }
}

constexpr int blankAdvance = 5;

// A glyph of the 8-pixel fonts sits one column in from its left edge; a full-width letter fills
// the cell to one column short of its right edge, a narrow one gets the same margin on its right.
int cellAdvance(int c, const BaseGlyph& g)
{
    if (c == ' ') return blankAdvance;
    return narrow(c) ? std::max(4, g.width + 3) : 8;
}

// rowMap[r] is the master row shown in font row r, or -1 for a blank row.
std::vector<uint8_t> makeFont(const std::vector<int>& rowMap, bool cell)
{
    const int rows = int(rowMap.size());
    std::vector<uint8_t> font(1 + glyphCount * (rows + 1), 0);
    font[0] = uint8_t(rows);
    const auto& glyphs = baseGlyphs();
    for (int i = 0; i < glyphCount; ++i) {
        const int c = firstGlyph + i;
        const BaseGlyph& g = glyphs[i];
        uint8_t* record = &font[1 + i * (rows + 1)];
        record[0] = uint8_t(cell ? cellAdvance(c, g) : std::min(6, g.width + 1));
        for (int r = 0; r < rows; ++r) {
            const uint8_t bits = rowMap[r] < 0 ? 0 : g.rows[rowMap[r]];
            record[1 + r] = cell ? uint8_t(thicken(bits) >> 1) : bits;
        }
    }
    return font;
}

const std::vector<int> masterRows{0, 1, 2, 3, 4, 5, 6, 7, 8};
// 14 rows: a blank row, the capitals stretched from 7 rows to 10 (base line in row 10), then
// three descender rows, so that an underline 11 rows below the top lies under the base line.
const std::vector<int> normalRows{-1, 0, 1, 1, 2, 3, 3, 4, 5, 5, 6, 7, 7, 8};
// 24 rows: three blank rows, the capitals in 18 rows (base line in row 20), three descender rows.
std::vector<int> largeRowMap()
{
    std::vector<int> map{-1, -1, -1};
    for (int r = 0; r < 18; ++r) map.push_back(r * 7 / 18);
    for (int r : {7, 7, 8}) map.push_back(r);
    return map;
}

} // namespace

const uint8_t* smallFont()
{
    static const std::vector<uint8_t> font = makeFont(masterRows, false);
    return font.data();
}

const uint8_t* normalFont()
{
    static const std::vector<uint8_t> font = makeFont(normalRows, true);
    return font.data();
}

const uint8_t* largeFont()
{
    static const std::vector<uint8_t> font = makeFont(largeRowMap(), true);
    return font.data();
}

const uint8_t* cgaFont()
{
    static const std::vector<uint8_t> font = makeFont(masterRows, true);
    return font.data();
}

} // namespace toolkit
