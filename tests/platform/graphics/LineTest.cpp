// Lines, rectangles, the current position, clipping, write modes and line styles.
#include "ScreenFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

using namespace gfx;
using Lines = gfxtest::ScreenFixture;
using Pixels = std::set<std::pair<int, int>>;

namespace {

// Collects the coordinates of every nonzero pixel, so that tests compare shapes whatever their
// colour.
Pixels setPixels(const gfxtest::MemoryDevice& dev)
{
    Pixels out;
    for (int y = 0; y < dev.height(); ++y)
        for (int x = 0; x < dev.width(); ++x)
            if (dev.getPixel(x, y)) out.insert({x, y});
    return out;
}

struct Segment {
    int x1, y1, x2, y2;
};

// The segments cover both directions of horizontal and vertical lines, shallow and steep slopes
// each way, lines leaving the screen on every side, a single point and the full anti-diagonal.
const Segment segments[] = {
    {20, 20, 200, 20},   {200, 30, 20, 30},   {50, 10, 50, 300},  {60, 300, 60, 10},
    {10, 10, 300, 200},  {300, 210, 10, 15},  {10, 300, 100, 5},  {100, 300, 5, 8},
    {-50, -40, 400, 350}, {-300, 100, 900, 140}, {320, -100, 330, 700}, {5, 5, 6, 400},
    {100, 100, 100, 100}, {0, 479, 639, 0},
};

} // namespace

TEST_F(Lines, EndsAreIncludedAndEveryPixelIsSetOnce)
{
    for (const Segment& s : segments) {
        dev->clear();
        dev->resetWrites();
        setcolor(15);
        line(s.x1, s.y1, s.x2, s.y2);
        // At most one write per pixel means no point of the line is plotted twice, which
        // exclusive-or drawing depends on.
        EXPECT_LE(dev->maxWrites(), 1);
        // Pixels off the screen must be clipped before reaching the device, which counts any stray
        // write in outside.
        EXPECT_EQ(dev->outside, 0);
        for (auto [x, y] : {std::pair{s.x1, s.y1}, std::pair{s.x2, s.y2}})
            if (x >= 0 && y >= 0 && x < 640 && y < 480) {
                EXPECT_EQ(px(x, y), 15) << x << "," << y;
            }
        // A line with a long axis of n pixels sets n + 1 of them when wholly inside.
        if (s.x1 >= 0 && s.x2 >= 0 && s.y1 >= 0 && s.y2 >= 0 && s.x1 < 640 && s.x2 < 640 &&
            s.y1 < 480 && s.y2 < 480) {
            // For example 10,10 to 300,200 has a long axis of 290 and sets 291 pixels, and the
            // single point 100,100 sets 1.
            EXPECT_EQ(dev->countNonZero(), std::max(std::abs(s.x2 - s.x1), std::abs(s.y2 - s.y1)) + 1);
        }
    }
}

TEST_F(Lines, ClippingOnlyLeavesPixelsOut)
{
    const int left = 37, top = 23, right = 211, bottom = 143;
    for (const Segment& s : segments) {
        dev->clear();
        setviewport(0, 0, 639, 479, 1);
        // The first pass draws unclipped on the full screen and keeps only the pixels inside the
        // window. The second draws the same line, shifted into a clipped viewport at that window,
        // and must produce exactly those pixels. This shows that clipping removes pixels without
        // moving the ones left.
        line(s.x1, s.y1, s.x2, s.y2);
        Pixels expected;
        for (auto [x, y] : setPixels(*dev))
            if (x >= left && x <= right && y >= top && y <= bottom) expected.insert({x, y});

        dev->clear();
        setviewport(left, top, right, bottom, 1);
        line(s.x1 - left, s.y1 - top, s.x2 - left, s.y2 - top);
        EXPECT_EQ(setPixels(*dev), expected)
            << "line " << s.x1 << "," << s.y1 << " to " << s.x2 << "," << s.y2;
    }
}

TEST_F(Lines, ViewportMakesCoordinatesRelativeAndClipsAtItsEdges)
{
    setviewport(100, 50, 119, 59, 1);
    setcolor(4);
    line(-10, 5, 40, 5);  // across the whole viewport and beyond
    for (int x = 90; x < 150; ++x) EXPECT_EQ(px(x, 55), x >= 100 && x <= 119 ? 4 : 0) << x;
    line(3, -20, 3, 30);
    // The vertical line at viewport column 3 is screen column 103 and is cut to rows 50 to 59. Row
    // 55 is already in that range, where it crosses the first line.
    for (int y = 20; y < 100; ++y) EXPECT_EQ(px(103, y), (y >= 50 && y <= 59) || y == 55 ? 4 : 0) << y;
    // 20 pixels of the horizontal line plus 10 of the vertical, less the crossing pixel 103,55
    // they share, give 29.
    EXPECT_EQ(dev->countNonZero(), 20 + 10 - 1);
}

TEST_F(Lines, WithoutClippingTheViewportOnlyMovesTheOrigin)
{
    setviewport(100, 50, 119, 59, 0);
    line(-10, 0, 40, 0);
    EXPECT_EQ(px(90, 50), 15);
    EXPECT_EQ(px(140, 50), 15);
    // Without clipping, viewport columns -200 to -90 are screen columns -100 to 10, so only
    // columns 0 to 10 on row 60 reach the device.
    line(-200, 10, -90, 10);  // off the device on the left: clipped to the device
    EXPECT_EQ(px(0, 60), 15);
    EXPECT_EQ(px(10, 60), 15);
    EXPECT_EQ(dev->outside, 0);
}

TEST_F(Lines, ExclusiveOrTwiceRestoresEveryPixelIncludingClippedParts)
{
    // The varied background makes every exclusive-or write visible, so a pixel skipped or written
    // twice in a pass changes the final picture.
    dev->fillNoise();
    const std::vector<uint8_t> before = dev->pixels();
    setviewport(30, 40, 300, 250, 1);
    setwritemode(xorPut);
    setcolor(15);
    for (int pass = 0; pass < 2; ++pass) {
        dev->resetWrites();
        for (const Segment& s : segments) line(s.x1, s.y1, s.x2, s.y2);
        rectangle(-10, -10, 100, 80);    // clipped on two sides
        rectangle(250, 200, 400, 300);   // clipped on the other two
        rectangle(60, 60, 60, 90);       // one column
        rectangle(70, 60, 120, 60);      // one row
        rectangle(80, 100, 81, 101);     // two by two
        rectangle(150, 120, 90, 110);    // corners given the other way round
        moveto(5, 5);
        linerel(40, 3);
        if (pass == 0) {
            // The first pass must change something; otherwise restoring the picture would prove
            // nothing.
            EXPECT_NE(dev->pixels(), before);
        }
    }
    setwritemode(copyPut);
    EXPECT_EQ(dev->pixels(), before);
}

TEST_F(Lines, RectangleSetsEachOutlinePixelOnceAndNoOther)
{
    setwritemode(xorPut);
    setcolor(7);
    // In exclusive-or mode a corner written twice would return to 0, so both the single-write
    // check and colour 7 on every edge pixel show the 21 by 6 outline is drawn once per pixel.
    rectangle(10, 20, 30, 25);
    setwritemode(copyPut);
    EXPECT_EQ(dev->maxWrites(), 1);
    for (int y = 15; y <= 30; ++y)
        for (int x = 5; x <= 35; ++x) {
            const bool edge = (x >= 10 && x <= 30 && (y == 20 || y == 25)) ||
                              (y >= 20 && y <= 25 && (x == 10 || x == 30));
            EXPECT_EQ(px(x, y), edge ? 7 : 0) << x << "," << y;
        }
}

TEST_F(Lines, ExclusiveOrCombinesWithTheScreen)
{
    putpixel(10, 10, 5);
    setwritemode(xorPut);
    setcolor(3);
    line(5, 10, 15, 10);
    // The existing 5 is combined with 3 to give 6, while the untouched background 0 just becomes
    // 3.
    EXPECT_EQ(px(10, 10), 5 ^ 3);
    EXPECT_EQ(px(11, 10), 3);
}

TEST_F(Lines, LineStylesRepeatTheirPatternFromTheFirstPixel)
{
    setlinestyle(dottedLine, 0, thinLines);
    line(0, 0, 31, 0);
    // The dotted style, as tested, lights two pixels then skips two, starting with the line's
    // first pixel.
    for (int x = 0; x < 32; ++x) EXPECT_EQ(px(x, 0), (x % 4) < 2 ? 15 : 0) << x;

    setlinestyle(userLine, 0x8001, thinLines);
    line(0, 2, 0, 33);  // vertical, downwards
    // Pattern 0x8001 has only its highest and lowest bits set, so of each 16 pixels from the start
    // at row 2 only the first and the sixteenth are lit.
    for (int y = 2; y < 34; ++y) EXPECT_EQ(px(0, y), ((y - 2) % 16 == 0 || (y - 2) % 16 == 15) ? 15 : 0) << y;

    LineSettings ls;
    getlinesettings(&ls);
    EXPECT_EQ(ls.style, userLine);
    EXPECT_EQ(ls.pattern, 0x8001u);

    setlinestyle(solidLine, 0xFFFF, thinLines);
    dev->clear();
    line(0, 0, 20, 7);
    // Back to solid, 0,0 to 20,7 has a long axis of 20 and sets 21 pixels.
    EXPECT_EQ(dev->countNonZero(), 21);
}

TEST_F(Lines, ThickLinesAreThreePixelsAcross)
{
    setlinestyle(solidLine, 0xFFFF, thickLines);
    line(10, 10, 20, 10);
    // A thick horizontal line at row 10 covers rows 9 to 11 and nothing beyond.
    for (int y = 8; y <= 12; ++y) EXPECT_EQ(px(15, y), y >= 9 && y <= 11 ? 15 : 0) << y;
}

TEST_F(Lines, CurrentPositionFollowsLinetoAndLinerel)
{
    setviewport(10, 10, 200, 200, 1);
    moveto(5, 6);
    EXPECT_EQ(getx(), 5);
    EXPECT_EQ(gety(), 6);
    linerel(10, 0);
    EXPECT_EQ(getx(), 15);
    EXPECT_EQ(gety(), 6);
    // linerel left the position at 15,6, so lineto draws down viewport column 15, which is screen
    // column 25, from screen row 16 to 30.
    lineto(15, 20);
    EXPECT_EQ(gety(), 20);
    EXPECT_EQ(px(15, 16), 15);
    EXPECT_EQ(px(25, 16), 15);
    EXPECT_EQ(px(25, 30), 15);
}

TEST_F(Lines, PutpixelAndGetpixelAreViewportRelativeAndClipped)
{
    setviewport(100, 100, 109, 109, 1);
    putpixel(2, 3, 9);
    EXPECT_EQ(px(102, 103), 9);
    EXPECT_EQ(getpixel(2, 3), 9);
    // Viewport column 10 is one past its right edge at screen column 109, so the pixel is clipped
    // and only the first one is set.
    putpixel(10, 0, 9);  // just outside
    EXPECT_EQ(px(110, 100), 0);
    EXPECT_EQ(dev->countNonZero(), 1);
}

TEST_F(Lines, ComplementaryPatternsTogetherMakeTheSolidLine)
{
    for (const Segment& s : segments) {
        dev->clear();
        setlinestyle(solidLine, 0xFFFF, thinLines);
        line(s.x1, s.y1, s.x2, s.y2);
        const Pixels solid = setPixels(*dev);

        dev->clear();
        dev->resetWrites();
        // 0xAAAA and 0x5555 are bitwise complements, so each pixel of the line is lit by exactly
        // one of them, given that both patterns restart at the line's first pixel. The union must
        // equal the solid line, and the write count shows no overlap.
        setlinestyle(userLine, 0xAAAA, thinLines);
        line(s.x1, s.y1, s.x2, s.y2);
        setlinestyle(userLine, 0x5555, thinLines);
        line(s.x1, s.y1, s.x2, s.y2);
        EXPECT_EQ(setPixels(*dev), solid) << "line " << s.x1 << "," << s.y1 << " to " << s.x2 << "," << s.y2;
        EXPECT_LE(dev->maxWrites(), 1);
    }
}
