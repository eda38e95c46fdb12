// Pixels, lines, the colour map of the two-colour screens, glyphs, the pointer save area and the
// exclusive-or outlines.
#include "ScreenFixture.h"
#include "toolkit/ColourMap.h"
#include "toolkit/Fonts.h"
#include "toolkit/XorFrame.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace toolkit::testing {
namespace {

// Tests raster drawing through rasterOps and rasterState: single pixels under each raster
// function, patterned and slanted lines, the patterns standing for colours on the Hercules and CGA
// screens, exclusive-or frames and corner marks, glyphs, and the pointer with its save area. Each
// test builds a RasterScreen for a driver, draws, then reads back with getPixel or the screen's
// video memory. Tests that change rasterFunction, linePattern, alternateRows or the hot spot set
// them back, as later tests draw with that shared state.
std::vector<int> rowPixels(int x, int y, int count)
{
    std::vector<int> pixels;
    for (int i = 0; i < count; ++i) pixels.push_back(rasterOps.getPixel(x + i, y));
    return pixels;
}

TEST(ColourMapTest, EveryColourHasItsPattern)
{
    struct Case { int colour; uint8_t pattern; };
    // Colour 14 alone is a half-tone, 0xAA; every other colour is all dark, 0x00, or all lit,
    // 0xFF.
    for (const Case c : {Case{0, 0x00}, {1, 0x00}, {2, 0x00}, {3, 0x00}, {4, 0x00}, {5, 0x00},
                         {6, 0x00}, {7, 0xFF}, {8, 0x00}, {9, 0xFF}, {10, 0xFF}, {11, 0xFF},
                         {12, 0x00}, {13, 0xFF}, {14, 0xAA}, {15, 0xFF}})
        EXPECT_EQ(monochromePattern(c.colour), c.pattern) << "colour " << c.colour;
}

TEST(ColourMapTest, OnTwoColourScreensYellowIsHalfToneAndLightRedIsDark)
{
    for (Driver d : {Driver::hercules, Driver::cga}) {
        RasterScreen screen(d);
        rasterOps.drawLine(16, 7, 31, 7, 14);
        // Pattern 0xAA lights every other pixel, starting lit at x 16, which sits on a byte
        // boundary.
        EXPECT_EQ(rowPixels(16, 7, 8), (std::vector<int>{1, 0, 1, 0, 1, 0, 1, 0})) << driverName(d);
        rasterOps.drawLine(16, 8, 31, 8, 15);
        // Colour 12 maps to 0x00, so drawing it over the lit colour 15 line clears the line.
        rasterOps.drawLine(16, 8, 31, 8, 12);
        EXPECT_EQ(rowPixels(16, 8, 4), (std::vector<int>{0, 0, 0, 0})) << driverName(d);
        // 0x80 replaces with the inverted pattern.
        rasterState.rasterFunction = raster::invert;
        rasterOps.drawLine(16, 9, 23, 9, 14);
        // Inverting 0xAA gives 0x55, so the lit pixels move to the odd columns.
        EXPECT_EQ(rowPixels(16, 9, 4), (std::vector<int>{0, 1, 0, 1})) << driverName(d);
        rasterState.rasterFunction = 0;
    }
}

TEST(RasterDrawTest, TwoColourScreensUseTheirCardsAddressing)
{
    RasterScreen herc(Driver::hercules);
    rasterOps.putPixel(9, 5, 15);
    // Hercules rows interleave in four banks of 8192 bytes with 90 bytes a row: y 5 is bank 1, row
    // 1, and x 9 is byte 1, bit 0x40.
    EXPECT_EQ(herc.video().mono()[8192 * 1 + 90 * 1 + 1], 0x40);
    RasterScreen cga(Driver::cga);
    rasterOps.putPixel(9, 5, 15);
    // CGA rows interleave in two banks with 80 bytes a row: y 5 is bank 1, row 2, and x 9 is again
    // byte 1, bit 0x40.
    EXPECT_EQ(cga.video().mono()[8192 * 1 + 80 * 2 + 1], 0x40);
}

TEST(RasterDrawTest, RasterFunctionsCombineWithTheScreen)
{
    RasterScreen screen(Driver::planar);
    struct Case { int function; int old; int colour; int result; };
    for (const Case c : {Case{raster::replace, 0b1010, 0b0110, 0b0110},
                         {raster::andFunction, 0b1010, 0b0110, 0b0010},
                         {raster::orFunction, 0b1010, 0b0110, 0b1110},
                         {raster::xorFunction, 0b1010, 0b0110, 0b1100}}) {
        rasterState.rasterFunction = 0;
        rasterOps.putPixel(33, 44, c.old);
        rasterState.rasterFunction = int16_t(c.function);
        rasterOps.putPixel(33, 44, c.colour);
        // With old 1010 and colour 0110, and gives 0010, or 1110, xor 1100; the neighbours at 32
        // and 34 stay 0, so only one pixel is touched.
        EXPECT_EQ(rasterOps.getPixel(33, 44), c.result) << "function " << c.function;
        EXPECT_EQ(rasterOps.getPixel(32, 44), 0);
        EXPECT_EQ(rasterOps.getPixel(34, 44), 0);
    }
    rasterState.rasterFunction = 0;
}

TEST(RasterDrawTest, HorizontalLinesHonourTheLinePattern)
{
    RasterScreen screen(Driver::planar);
    rasterState.linePattern = 0xEE;
    rasterOps.drawLine(3, 10, 17, 10, 9);
    rasterState.linePattern = 0xFF;
    // Pattern bits are aligned to screen bytes: pixels 3, 7, 11 and 15 stay dark.
    EXPECT_EQ(rowPixels(2, 10, 17),
              (std::vector<int>{0, 0, 9, 9, 9, 0, 9, 9, 9, 0, 9, 9, 9, 0, 9, 9, 0}));
    rasterOps.drawLine(5, 20, 5, 25, 9);  // vertical lines are not patterned
    for (int y = 20; y <= 25; ++y) EXPECT_EQ(rasterOps.getPixel(5, y), 9);
}

TEST(RasterDrawTest, SlantedLinesStepAlongTheLongerAxis)
{
    RasterScreen screen(Driver::planar);
    rasterOps.drawLine(10, 10, 20, 13, 4);
    // The line rises 3 over 11 columns, so stepping along x must light exactly one pixel per
    // column, 11 in all.
    int lit = 0;
    for (int x = 10; x <= 20; ++x) {
        int inColumn = 0;
        for (int y = 9; y <= 14; ++y) inColumn += rasterOps.getPixel(x, y) == 4;
        EXPECT_EQ(inColumn, 1) << "column " << x;
        lit += inColumn;
    }
    EXPECT_EQ(lit, 11);
    EXPECT_EQ(rasterOps.getPixel(10, 10), 4);
    EXPECT_EQ(rasterOps.getPixel(20, 13), 4);
}

TEST(RasterDrawTest, XorFrameTwiceLeavesTheScreenAsItWas)
{
    for (Driver d : {Driver::planar, Driver::hercules, Driver::cga}) {
        RasterScreen screen(d);
        screen.scramble();
        std::vector<int> before;
        // The saved area, x 28 to 92 and y 18 to 62, is the outline plus a two-pixel margin,
        // stored row by row at 65 pixels a row.
        for (int y = 18; y <= 62; ++y)
            for (int x = 28; x <= 92; ++x) before.push_back(rasterOps.getPixel(x, y));
        xorFrame({30, 20, 90, 60}, 15);
        // Every pixel of the outline changed, corners included.
        for (auto [x, y] : {std::pair{30, 20}, {90, 20}, {30, 60}, {90, 60}, {60, 20}, {30, 40}})
            EXPECT_NE(rasterOps.getPixel(x, y), before[size_t((y - 18) * 65 + (x - 28))])
                << driverName(d) << " " << x << "," << y;
        xorFrame({30, 20, 90, 60}, 15);
        // Corner marks drawn twice must cancel as well, leaving every saved pixel as it was.
        xorCorners({30, 20, 90, 60}, 15);
        xorCorners({30, 20, 90, 60}, 15);
        size_t i = 0;
        for (int y = 18; y <= 62; ++y)
            for (int x = 28; x <= 92; ++x, ++i) ASSERT_EQ(rasterOps.getPixel(x, y), before[i]) << driverName(d);
        EXPECT_EQ(rasterState.rasterFunction, 0);
    }
}

TEST(RasterDrawTest, XorCornersMarksOnlyTheOuterQuarters)
{
    RasterScreen screen(Driver::planar);
    xorCorners({100, 100, 140, 120}, 15);  // qx 10, qy 5
    // Marks run a quarter of each side in from every corner, 40 / 4 = 10 across and 20 / 4 = 5
    // down: x 110 is the last lit pixel of the top edge and 111 the first dark one.
    EXPECT_EQ(rasterOps.getPixel(110, 100), 15);
    EXPECT_EQ(rasterOps.getPixel(111, 100), 0);
    EXPECT_EQ(rasterOps.getPixel(130, 120), 15);
    EXPECT_EQ(rasterOps.getPixel(100, 105), 15);
    EXPECT_EQ(rasterOps.getPixel(100, 106), 0);
    EXPECT_EQ(rasterOps.getPixel(140, 115), 15);
    EXPECT_EQ(rasterOps.getPixel(120, 100), 0);
}

TEST(RasterDrawTest, OutlinesGivenFromAnyCornerAreTheSameFigure)
{
    // A rectangle chosen by dragging may come from any of its corners.
    using Outline = void (*)(const ScreenRect&, int);
    for (Outline outline : {&xorFrame, &xorCorners}) {
        RasterScreen screen(Driver::planar);
        // The figure drawn from top-left to bottom-right is recorded over x 98 to 142 and y 98 to
        // 122, then erased by drawing it again.
        outline({100, 100, 140, 120}, 15);
        std::vector<int> expected;
        for (int y = 98; y <= 122; ++y) {
            const std::vector<int> row = rowPixels(98, y, 45);
            expected.insert(expected.end(), row.begin(), row.end());
        }
        outline({100, 100, 140, 120}, 15);
        // Both ends swapped, then x alone, then y alone.
        for (auto [x1, y1, x2, y2] : {std::tuple{140, 120, 100, 100}, {140, 100, 100, 120},
                                      {100, 120, 140, 100}}) {
            outline({x1, y1, x2, y2}, 15);
            std::vector<int> drawn;
            for (int y = 98; y <= 122; ++y) {
                const std::vector<int> row = rowPixels(98, y, 45);
                drawn.insert(drawn.end(), row.begin(), row.end());
            }
            EXPECT_EQ(drawn, expected) << x1 << "," << y1 << " " << x2 << "," << y2;
            outline({x1, y1, x2, y2}, 15);
        }
    }
}

TEST(RasterDrawTest, GlyphsPaintSetBitsAndTheAlternateRowFlagShiftsEverySecondRow)
{
    RasterScreen screen(Driver::planar);
    currentFont = normalFont();
    // Glyph data starts 2 bytes into the font, 15 bytes a glyph counting from character 28, so
    // this points at the rows of H.
    const uint8_t* h = normalFont() + 2 + ('H' - 28) * 15;
    rasterOps.drawGlyph('H', 40, 10, 12);
    rasterState.alternateRows = true;
    rasterOps.drawGlyph('H', 40, 40, 12);
    rasterState.alternateRows = false;
    for (int r = 0; r < 14; ++r)
        for (int c = 0; c < 9; ++c) {
            // Bit 7 of a row byte is the leftmost pixel; the ninth column has no bit and must stay
            // dark.
            const int bit = c < 8 ? (h[r] >> (7 - c)) & 1 : 0;
            ASSERT_EQ(rasterOps.getPixel(40 + c, 10 + r), bit ? 12 : 0) << r << "," << c;
            // With alternateRows set, odd rows are drawn one pixel to the right, so column c shows
            // bit 8 - c and column 0 stays dark; even rows are unchanged.
            const int shifted = (r & 1) ? (c >= 1 ? (h[r] >> (8 - c)) & 1 : 0) : bit;
            ASSERT_EQ(rasterOps.getPixel(40 + c, 40 + r), shifted ? 12 : 0) << r << "," << c;
        }
}

TEST(RasterDrawTest, PointerIsDrawnFromItsMasksAndErasedAgain)
{
    for (Driver d : {Driver::planar, Driver::hercules, Driver::cga}) {
        RasterScreen screen(d);
        screen.scramble();
        // The first 16 words are the screen mask and the next 16 the pointer mask; all-ones screen
        // rows over a zero pointer mask leave the screen under the pointer as it was.
        rasterState.cursorShape.fill(0);
        for (int r = 0; r < 16; ++r) rasterState.cursorShape[r] = 0xFFFF;
        rasterState.cursorShape[0] = 0x3FFF;        // row 0: two black pixels ...
        rasterState.cursorShape[16 + 0] = 0x4000;   // ... the second one then in the pointer colour
        rasterState.cursorColour = 15;
        rasterState.hotX = rasterState.hotY = 0;
        std::vector<int> before = rowPixels(100, 50, 24);
        rasterOps.drawCursor(101, 50);
        EXPECT_EQ(rasterOps.getPixel(101, 50), 0) << driverName(d);
        // The second pixel is cleared, then exclusive-ored with colour 15, which reads back as the
        // screen's colourMask.
        EXPECT_EQ(rasterOps.getPixel(102, 50), screen.colourMask()) << driverName(d);
        EXPECT_EQ(rasterOps.getPixel(103, 50), before[3]) << driverName(d);
        const std::vector<int> there = rowPixels(300, 100, 24);
        rasterOps.moveCursor(300, 100);
        // moveCursor puts the saved area back at the old place before drawing at the new one.
        EXPECT_EQ(rowPixels(100, 50, 24), before) << driverName(d);
        EXPECT_EQ(rasterOps.getPixel(300, 100), 0) << driverName(d);
        rasterOps.eraseCursor();
        EXPECT_EQ(rowPixels(300, 100, 24), there) << driverName(d);
        rasterOps.putPixel(300, 100, 15);
        rasterOps.eraseCursor();  // nothing drawn: nothing to put back
        // After an erase nothing is saved, so a second erase must not paint the old area over the
        // new pixel.
        EXPECT_EQ(rasterOps.getPixel(300, 100), screen.colourMask()) << driverName(d);
    }
}

TEST(RasterDrawTest, PointerHotSpotIsIgnoredWhereItWouldGoNegative)
{
    RasterScreen screen(Driver::planar);
    rasterState.cursorShape.fill(0);
    for (int r = 0; r < 16; ++r) rasterState.cursorShape[r] = 0xFFFF;
    rasterState.cursorShape[0] = 0x7FFF;  // one black pixel at the area's top-left
    rasterState.hotX = 5;
    rasterState.hotY = 5;
    screen.video().setPixel(2, 20 - 5, 9);
    rasterOps.drawCursor(2, 20);  // x - hot x < 0: the area starts at x itself
    // Only x falls back to the position itself; y minus hotY is 15 and is used.
    EXPECT_EQ(pointerSave.x, 2);
    EXPECT_EQ(pointerSave.y, 15);
    EXPECT_EQ(rasterOps.getPixel(2, 15), 0);
    rasterOps.eraseCursor();
    EXPECT_EQ(rasterOps.getPixel(2, 15), 9);
    rasterState.hotX = rasterState.hotY = 0;
}

} // namespace
} // namespace toolkit::testing
