/*
 * Measures and draws text in the current toolkit font. The font table's first byte is a height
 * value R. One record of R + 1 bytes follows for each character from 28 to 126, and its first byte
 * is the advance width when proportional widths are on. drawText applies the graphics library's
 * justification and skips characters that would start left of column 0. It then draws each glyph
 * and underlines those with bit 7 set.
 */
#include "toolkit/Text.h"

#include "platform/graphics/Graphics.h"
#include "toolkit/Globals.h"

#include <cstdarg>
#include <cstdio>

namespace toolkit {

namespace {
constexpr int firstCharacter = 28;
constexpr int lastCharacter = 126;
constexpr int formatBufferSize = 260;

bool hasGlyph(int k) { return k >= firstCharacter && k <= lastCharacter; }
} // namespace

int charWidth(int character)
{
    if (!hasGlyph(character) || !currentFont) return 0;
    if (!proportionalWidths) return 8;
    // Example: with R = 11, character 30 reads its width from byte 1 + 2 * 12 = 25.
    return currentFont[1 + (character - firstCharacter) * (currentFont[0] + 1)];
}

int lineHeight()
{
    return currentFont ? currentFont[0] + 1 : 0;
}

int textWidth(const char* text)
{
    int width = 0;
    // Bit 7 is only the underline mark, so it is stripped before measuring.
    for (const char* p = text; *p; ++p) width += charWidth(uint8_t(*p) & 0x7F);
    return width;
}

void drawText(int x, int y, const char* text)
{
    const int colour = gfx::getcolor();
    gfx::TextSettings settings{};
    gfx::gettextsettings(&settings);

    // Centred text starts half its width left of x, and right-justified text starts its whole
    // width left of x.
    if (settings.horizontal == gfx::centreText) x -= textWidth(text) / 2;
    else if (settings.horizontal == gfx::rightText) x -= textWidth(text);
    const char* p = text;
    while (x < 0 && *p) x += charWidth(uint8_t(*p++) & 0x7F);

    // The shift lineHeight() - 4 is halved for centred text. A line whose shift would put it above
    // row 0 is not drawn at all.
    int h = lineHeight() - 4;
    if (settings.vertical == gfx::centreText) h /= 2;
    if (settings.vertical == gfx::centreText || settings.vertical == gfx::bottomText) {
        if (y - h < 0) return;
        y -= h;
    }

    // The underline sits on the row lineHeight() - 4 below the glyph's top and spans the
    // character's full advance width.
    const int underline = lineHeight() - 4;
    for (; *p; ++p) {
        const int c = uint8_t(*p);
        const int k = c & 0x7F;
        // Characters outside 28 to 126 draw nothing and do not move x.
        if (!hasGlyph(k)) continue;
        rasterOps.drawGlyph(k, x, y, colour);
        if (c & 0x80) rasterOps.drawLine(x, y + underline, x + charWidth(k) - 1, y + underline, colour);
        x += charWidth(k);
    }
}

void drawTextf(int x, int y, const char* format, ...)
{
    char buffer[formatBufferSize];
    va_list args;
    va_start(args, format);
    // vsnprintf cuts the text to fit the buffer and always ends it with a terminator.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    drawText(x, y, buffer);
}

} // namespace toolkit
