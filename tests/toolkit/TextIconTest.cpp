// Fonts, toolkit text and icons.
#include "FreshProgram.h"
#include "ScreenFixture.h"
#include "platform/graphics/Graphics.h"
#include "toolkit/Fonts.h"
#include "toolkit/Icon.h"
#include "toolkit/Icons.h"
#include "toolkit/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace toolkit::testing {
namespace {

// Each font starts with its row count, followed by one record of rows + 1 bytes per character from
// 28 to 126: the advance width, then the glyph rows. In the normal font, the width of 'A' (65) is
// at 1 + 37 × 15 = 556.
TEST(FontTest, EveryFontHasItsRowsAndAdvanceWidths)
{
    struct Case { const char* name; const uint8_t* font; int rows; int minAdvance; int maxAdvance; };
    for (const Case c : {Case{"small", smallFont(), 9, 2, 6}, {"normal", normalFont(), 14, 4, 9},
                         {"large", largeFont(), 24, 4, 9}, {"cga", cgaFont(), 9, 4, 9}}) {
        EXPECT_EQ(c.font[0], c.rows) << c.name;
        int eights = 0;
        for (int ch = 28; ch <= 126; ++ch) {
            const int advance = c.font[1 + (ch - 28) * (c.rows + 1)];
            EXPECT_GE(advance, c.minAdvance) << c.name << " " << ch;
            EXPECT_LE(advance, c.maxAdvance) << c.name << " " << ch;
            eights += advance == 8;
        }
        // The small font's advances top out at 6, so it is left out of this count.
        if (c.font != smallFont()) {
            // Most of the 99 characters in the other fonts advance exactly 8.
            EXPECT_GT(eights, 80) << c.name;
        }
    }
    // charWidth reads the global currentFont, so the font is chosen first.
    currentFont = smallFont();
    EXPECT_LT(charWidth('i'), charWidth('W'));
}

TEST(FontTest, LettersHaveDistinctGlyphs)
{
    for (const uint8_t* font : {smallFont(), normalFont(), largeFont(), cgaFont()}) {
        const int rows = font[0];
        const auto glyph = [&](int ch) {
            // The glyph rows start one byte after the advance width.
            const uint8_t* g = font + 2 + (ch - 28) * (rows + 1);
            return std::vector<uint8_t>(g, g + rows);
        };
        // Space (32) is left out because its glyph is blank. Every pair from 33 up is compared,
        // which is 4371 pairs per font.
        for (int a = 33; a <= 126; ++a) {
            EXPECT_NE(glyph(a), std::vector<uint8_t>(size_t(rows), 0)) << "blank glyph " << a;
            for (int b = a + 1; b <= 126; ++b) EXPECT_NE(glyph(a), glyph(b)) << a << " " << b;
        }
    }
}

// drawText's placement, watched through the glyph routine of the table.
struct GlyphCall { int character, x, y, colour; };
// This is global because drawGlyph takes a plain function pointer, which cannot capture a vector.
std::vector<GlyphCall> glyphCalls;
void recordGlyph(int character, int x, int y, int colour) { glyphCalls.push_back({character, x, y, colour}); }

class TextTest : public ::testing::Test {
protected:
    ::test::FreshProgram fresh;  // before the screen fits its driver
    RasterScreen screen{Driver::planar};
    // The font, the colour and the recorded calls are shared globals, so they are reset before
    // each test.
    void SetUp() override
    {
        currentFont = normalFont();
        gfx::setcolor(14);
        glyphCalls.clear();
    }
};

TEST_F(TextTest, WidthsAndLineHeight)
{
    // The line height is one more than the font's rows: 15 for the 14-row normal font and 25 for
    // the 24-row large one.
    EXPECT_EQ(lineHeight(), 15);
    EXPECT_EQ(charWidth('A'), 8);
    // 27 and 127 lie outside the table's range of 28 to 126, so they take no width.
    EXPECT_EQ(charWidth(27), 0);
    EXPECT_EQ(charWidth(127), 0);
    EXPECT_EQ(textWidth("AB"), 16);
    // 0xC1 is 'A' with bit 7 set, so it measures as 'A'.
    EXPECT_EQ(textWidth("\xC1" "B"), 16);  // bit 7 is the underline mark
    // With proportional widths off, '.' measures the full 8. The flag is global, so it is set back
    // afterwards.
    proportionalWidths = false;
    EXPECT_EQ(charWidth('.'), 8);
    proportionalWidths = true;
    EXPECT_EQ(charWidth('.'), 4);
    currentFont = largeFont();
    EXPECT_EQ(lineHeight(), 25);
}

TEST_F(TextTest, JustificationPlacesTheText)
{
    rasterOps.drawGlyph = &recordGlyph;
    struct Case { int horiz, vert, x, y, firstX, firstY; };
    // "AB" is 16 wide, so centring moves the start 8 left to 92 and right justification moves it
    // 16 left to 84. Vertical centring raises it 5 rows to 45, and bottom justification raises it
    // 11 rows to 39.
    for (const Case c : {Case{gfx::leftText, gfx::topText, 100, 50, 100, 50},
                         {gfx::centreText, gfx::topText, 100, 50, 92, 50},
                         {gfx::rightText, gfx::topText, 100, 50, 84, 50},
                         {gfx::leftText, gfx::centreText, 100, 50, 100, 45},
                         {gfx::leftText, gfx::bottomText, 100, 50, 100, 39}}) {
        glyphCalls.clear();
        gfx::settextjustify(c.horiz, c.vert);
        drawText(c.x, c.y, "AB");
        ASSERT_EQ(glyphCalls.size(), 2u);
        EXPECT_EQ(glyphCalls[0].x, c.firstX) << c.horiz << "/" << c.vert;
        EXPECT_EQ(glyphCalls[0].y, c.firstY) << c.horiz << "/" << c.vert;
        EXPECT_EQ(glyphCalls[1].x, c.firstX + 8);
        EXPECT_EQ(glyphCalls[0].colour, 14);
    }
}

TEST_F(TextTest, TextLeftOfTheScreenStartsWithTheFirstCharacterThatFits)
{
    rasterOps.drawGlyph = &recordGlyph;
    gfx::settextjustify(gfx::centreText, gfx::topText);
    drawText(10, 5, "ABCDEF");  // starts at 10 - 24 = -14
    // A falls at −14 and B at −6. C is the first glyph to start at or right of 0, at 2, and C to F
    // give 4 glyphs.
    ASSERT_EQ(glyphCalls.size(), 4u);
    EXPECT_EQ(glyphCalls[0].character, 'C');
    EXPECT_EQ(glyphCalls[0].x, 2);
}

TEST_F(TextTest, TextReachingAboveTheScreenIsNotDrawn)
{
    rasterOps.drawGlyph = &recordGlyph;
    for (int vert : {gfx::centreText, gfx::bottomText}) {
        gfx::settextjustify(gfx::leftText, vert);
        // From y 3, centring gives −2 and bottom justification gives −8, both above the screen, so
        // nothing is drawn.
        drawText(10, 3, "AB");
    }
    EXPECT_TRUE(glyphCalls.empty());
    gfx::settextjustify(gfx::leftText, gfx::topText);
    drawText(10, 5, "\x1f" "A\n\x7f" "B");  // characters without glyphs are skipped
    // Only 0x1F, 'A' and 'B' are drawn, because the newline and 0x7F lie outside the table.
    ASSERT_EQ(glyphCalls.size(), 3u);
    EXPECT_EQ(glyphCalls[1].character, 'A');
    // The skipped characters add no width, and the newline does not move B to another line.
    EXPECT_EQ(glyphCalls[2].x, glyphCalls[1].x + 8);
}

TEST_F(TextTest, MarkedCharacterIsUnderlinedElevenRowsBelowTheTop)
{
    drawText(40, 20, "\xCF" "K");  // an underlined O, then K
    // Row 31 is 20 + 11. The underline covers only the 8 columns of O, so column 39 and column 48,
    // where K starts, stay 0.
    for (int x = 40; x < 48; ++x) EXPECT_EQ(rasterOps.getPixel(x, 31), 14) << x;
    EXPECT_EQ(rasterOps.getPixel(39, 31), 0);
    EXPECT_EQ(rasterOps.getPixel(48, 31), 0);
    int lit = 0;
    for (int y = 20; y < 31; ++y)
        for (int x = 40; x < 56; ++x) lit += rasterOps.getPixel(x, y) == 14;
    // The glyph cells above the underline hold lit pixels, so the characters themselves were
    // drawn.
    EXPECT_GT(lit, 20);
}

TEST_F(TextTest, FormattedText)
{
    rasterOps.drawGlyph = &recordGlyph;
    // "%d%s" with 42 and "x" formats to "42x", which is three glyphs.
    drawTextf(0, 0, "%d%s", 42, "x");
    ASSERT_EQ(glyphCalls.size(), 3u);
    EXPECT_EQ(glyphCalls[0].character, '4');
    EXPECT_EQ(glyphCalls[2].character, 'x');
    glyphCalls.clear();
    const std::string longText(400, 'A');
    drawTextf(0, 0, "%s", longText.c_str());
    // 259 is the 260 bytes less the terminator.
    EXPECT_EQ(glyphCalls.size(), 259u);  // the 260-byte buffer, cut rather than overrun
}

TEST(IconTest, IconsHaveTheirSizes)
{
    struct Case { const char* name; const uint8_t* icon; IconSize size; };
    for (const Case c : {Case{"ok", okIcon, {38, 15}}, {"cancel", cancelIcon, {38, 15}},
                         {"blank", blankIcon, {38, 15}}, {"bar left", buttonLeftIcon, {3, 14}},
                         {"bar middle", buttonMiddleIcon, {1, 15}}, {"bar right", buttonRightIcon, {4, 15}},
                         {"down", scrollDownIcon, {18, 18}}, {"up", scrollUpIcon, {18, 19}},
                         {"right", increaseIcon, {23, 15}}, {"left", decreaseIcon, {25, 14}}})
        EXPECT_EQ(iconSize(c.icon), c.size) << c.name;
}

TEST(IconTest, OkButtonCoversItsRectangle)
{
    RasterScreen screen(Driver::planar);
    screen.video().clear();
    for (int y = 40; y < 80; ++y) rasterOps.drawLine(90, y, 150, y, 3);
    drawIcon(100, 50, okIcon, 0);
    int left = 999, right = -1, top = 999, bottom = -1;
    for (int y = 40; y < 80; ++y)
        for (int x = 90; x <= 150; ++x)
            if (rasterOps.getPixel(x, y) != 3) {
                left = std::min(left, x); right = std::max(right, x);
                top = std::min(top, y); bottom = std::max(bottom, y);
            }
    // The bounding box of changed pixels is 38 by 15, which is okIcon's size, with its corner at
    // the draw point.
    EXPECT_EQ(left, 100);
    EXPECT_EQ(right, 137);
    EXPECT_EQ(top, 50);
    EXPECT_EQ(bottom, 64);
    EXPECT_EQ(rasterOps.getPixel(101, 50), 15);  // lit top edge
    EXPECT_EQ(rasterOps.getPixel(120, 52), 7);   // face
    // The last drawIcon argument, 0, is the default colour, and it is used here for the outer
    // edge.
    EXPECT_EQ(rasterOps.getPixel(137, 64), 0);   // black outer edge in the default colour
}

std::vector<int> rowPixelsOf(int x, int y, int count)
{
    std::vector<int> pixels;
    for (int i = 0; i < count; ++i) pixels.push_back(rasterOps.getPixel(x + i, y));
    return pixels;
}

TEST(IconTest, ColourByteZeroGoesBackToTheDefaultColour)
{
    RasterScreen screen(Driver::planar);
    const uint8_t icon[] = {9, 0,  // nine bytes of entries follow
                            1, 0x81, 5,         // (1,1) colour 5
                            2, 0x81, 0,         // (2,1) colour 0: the default
                            0x83, 2, 5};        // run (3..5, 2), still the default
    drawIcon(10, 10, icon, 9);
    // Entry (1, 1) lands on the draw point, so entry coordinates count from 1.
    EXPECT_EQ(rasterOps.getPixel(10, 10), 5);
    // Colour byte 0 uses the default, which is 9 from the call.
    EXPECT_EQ(rasterOps.getPixel(11, 10), 9);
    // The run fills columns 3 to 5 of row 2, which are screen x 12 to 14; x 15 is past it.
    EXPECT_EQ(rowPixelsOf(12, 11, 4), (std::vector<int>{9, 9, 9, 0}));
    // The size follows the furthest entries: column 5 and row 2.
    EXPECT_EQ(iconSize(icon), (IconSize{5, 2}));
}

} // namespace
} // namespace toolkit::testing
