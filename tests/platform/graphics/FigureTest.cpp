// Filled figures: bar, fill patterns, pieslice and arc, with aspect correction.
#include "MemoryDevice.h"
#include "ScreenFixture.h"
#include "platform/graphics/SavedSettings.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace gfx;
using Figures = gfxtest::ScreenFixture;

// Bar fills its rectangle, corners included, in the fill colour 2 and draws no outline; rectangle
// draws only the edge in the current colour 4. The bar covers columns 10 to 20 and rows 10 to 15,
// so it is 11 by 6 pixels, and nothing around it in the 5 to 25 window is touched.
TEST_F(Figures, BarFillsWithoutOutlineAndRectangleOnlyOutlines)
{
    setcolor(4);
    setfillstyle(solidFill, 2);
    bar(10, 10, 20, 15);
    rectangle(40, 10, 50, 15);
    for (int y = 5; y <= 20; ++y) {
        for (int x = 5; x <= 25; ++x)
            EXPECT_EQ(px(x, y), (x >= 10 && x <= 20 && y >= 10 && y <= 15) ? 2 : 0) << x << "," << y;
        for (int x = 35; x <= 55; ++x) {
            const bool edge = (y == 10 || y == 15 || x == 40 || x == 50) && x >= 40 && x <= 50 &&
                              y >= 10 && y <= 15;
            EXPECT_EQ(px(x, y), edge ? 4 : 0) << x << "," << y;
        }
    }
}

// Two exclusive-or bars over the same square would cancel each other to the background if bar
// followed the write mode, so finding colour 6 shows that bar always copies.
TEST_F(Figures, BarOverwritesWhateverTheWriteMode)
{
    setfillstyle(solidFill, 6);
    setwritemode(xorPut);
    bar(0, 0, 9, 9);
    bar(0, 0, 9, 9);
    setwritemode(copyPut);
    EXPECT_EQ(px(5, 5), 6);
}

TEST_F(Figures, BarIsClippedToTheViewport)
{
    setviewport(20, 20, 29, 29, 1);
    setfillstyle(solidFill, 3);
    // The bar reaches far past the viewport on three sides and is cut to viewport columns 0 to 9
    // (screen 20 to 29) and rows 5 to 9 (screen 25 to 29). That makes 10 by 5, or 50 pixels. Row
    // 24 is viewport row 4, above the bar's top.
    bar(-100, 5, 100, 200);
    EXPECT_EQ(dev->countNonZero(), 10 * 5);
    EXPECT_EQ(px(20, 25), 3);
    EXPECT_EQ(px(29, 29), 3);
    EXPECT_EQ(px(30, 29), 0);
    EXPECT_EQ(px(25, 24), 0);
}

TEST_F(Figures, HalfTonePatternIsAlignedToTheScreen)
{
    // Rows alternate 0xAA and 0x55, which makes a checkerboard; the noise laid down first shows
    // that clear pattern bits paint colour 0 rather than leaving the background.
    const char halfTone[8] = {char(0xAA), 0x55, char(0xAA), 0x55, char(0xAA), 0x55, char(0xAA), 0x55};
    dev->fillNoise();
    setfillpattern(halfTone, 9);
    FillSettings fs;
    getfillsettings(&fs);
    EXPECT_EQ(fs.pattern, userFill);
    EXPECT_EQ(fs.colour, 9);
    char back[8];
    getfillpattern(back);
    EXPECT_EQ(back[1], 0x55);

    // The expectation is written in screen coordinates: 13 + 7 = 20 is even, so the viewport's own
    // origin gets colour 9. A pattern anchored at the viewport origin would give the same answer
    // here only by chance of parity, and the full check over 21 by 11 pixels pins it to the
    // screen.
    setviewport(13, 7, 100, 100, 1);  // the pattern does not move with the viewport
    bar(0, 0, 20, 10);
    for (int y = 7; y <= 17; ++y)
        for (int x = 13; x <= 33; ++x) EXPECT_EQ(px(x, y), (x + y) % 2 == 0 ? 9 : 0) << x << "," << y;
}

TEST_F(Figures, PredefinedAndEmptyFills)
{
    setfillstyle(lineFill, 5);
    bar(0, 0, 7, 7);
    // The line fill, as tested at column 3, is coloured on rows whose index mod 4 is 0 or 1.
    for (int y = 0; y < 8; ++y) EXPECT_EQ(px(3, y), (y % 4) < 2 ? 5 : 0) << y;
    dev->fillNoise();
    // The empty fill paints the whole bar in colour 0 over the noise.
    setfillstyle(emptyFill, 5);
    bar(0, 0, 7, 7);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(px(x, y), 0);
    // Style 13 lies past the predefined fills and the user fill, so it is refused with a general
    // error.
    setfillstyle(13, 5);
    EXPECT_EQ(graphresult(), errorGeneral);
}

TEST_F(Figures, PiesliceFullCircleIsARoundDisc)
{
    const int cx = 100, cy = 100, r = 20;
    setcolor(12);
    setfillstyle(solidFill, 12);
    pieslice(cx, cy, 0, 360, r);
    for (int y = cy - r - 2; y <= cy + r + 2; ++y)
        for (int x = cx - r - 2; x <= cx + r + 2; ++x) {
            const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            // Pixels within r - 1 of the centre must be filled and those beyond r + 1 must be
            // clear; the one-pixel band between is left to the rasteriser.
            if (d2 <= (r - 1) * (r - 1)) {
                EXPECT_EQ(px(x, y), 12) << x << "," << y;
            }
            if (d2 > (r + 1) * (r + 1)) {
                EXPECT_EQ(px(x, y), 0) << x << "," << y;
            }
            // Symmetric about both axes.
            EXPECT_EQ(px(x, y), px(2 * cx - x, y));
            EXPECT_EQ(px(x, y), px(x, 2 * cy - y));
        }
    EXPECT_EQ(px(cx + r, cy), 12);
    EXPECT_EQ(px(cx, cy - r), 12);
    EXPECT_EQ(px(cx + r + 1, cy), 0);
    EXPECT_EQ(px(cx, cy + r + 1), 0);
    const double area = dev->countNonZero();
    // For r = 20 the ideal area is pi * 400, about 1257 pixels, and the count must fall within 10
    // percent of it.
    EXPECT_NEAR(area / (M_PI * r * r), 1.0, 0.1);
}

TEST_F(Figures, PiesliceOutlinesInTheCurrentColourOverTheFill)
{
    setcolor(14);
    setfillstyle(solidFill, 2);
    // The outline in colour 14 lands on the four points at radius 10, while inner points keep the
    // fill colour 2.
    pieslice(50, 50, 0, 360, 10);
    EXPECT_EQ(px(60, 50), 14);
    EXPECT_EQ(px(40, 50), 14);
    EXPECT_EQ(px(50, 40), 14);
    EXPECT_EQ(px(50, 50), 2);
    EXPECT_EQ(px(55, 50), 2);
}

TEST_F(Figures, PiesliceSectorCoversItsQuarterOnly)
{
    setcolor(3);
    setfillstyle(solidFill, 3);
    // Screen rows grow downwards, so the upper right quarter is where y is below 100.
    pieslice(100, 100, 0, 90, 30);  // counter-clockwise from the positive x axis: upper right
    EXPECT_EQ(px(110, 90), 3);
    EXPECT_EQ(px(120, 95), 3);
    EXPECT_EQ(px(90, 90), 0);
    EXPECT_EQ(px(110, 110), 0);
    EXPECT_EQ(px(90, 110), 0);
    EXPECT_EQ(px(130, 100), 3);  // end of the start radius
    EXPECT_EQ(px(100, 70), 3);   // end of the end radius

    dev->clear();
    // Start 270 and end 90 pass through 0 degrees, so the sector is the right half.
    pieslice(100, 100, 270, 90, 30);  // through 0: the right half
    EXPECT_EQ(px(120, 80), 3);
    EXPECT_EQ(px(120, 120), 3);
    EXPECT_EQ(px(80, 100), 0);
}

TEST_F(Figures, ArcIsAnOutlineOnly)
{
    setcolor(5);
    arc(100, 100, 0, 360, 15);
    EXPECT_EQ(px(100, 100), 0);
    EXPECT_EQ(px(115, 100), 5);
    EXPECT_EQ(px(85, 100), 5);
    EXPECT_EQ(px(100, 85), 5);
    EXPECT_EQ(px(100, 115), 5);
    dev->clear();
    arc(100, 100, 90, 180, 15);  // upper left quarter
    EXPECT_EQ(px(100, 85), 5);
    EXPECT_EQ(px(85, 100), 5);
    EXPECT_EQ(px(115, 100), 0);
    EXPECT_EQ(px(100, 115), 0);
    // After the upper left quarter arc, every lit pixel in the 80 to 120 window must have x and y
    // no greater than the centre's. More than 15 of them rules out an arc reduced to a few points,
    // since a quarter of radius 15 is about 24 pixels long.
    int upperLeft = 0;
    for (int y = 80; y <= 120; ++y)
        for (int x = 80; x <= 120; ++x) {
            if (px(x, y) == 0) continue;
            EXPECT_LE(x, 100);
            EXPECT_LE(y, 100);
            ++upperLeft;
        }
    EXPECT_GT(upperLeft, 15);
}

TEST_F(Figures, DiscIsClippedToTheViewport)
{
    setviewport(100, 100, 199, 199, 1);
    setfillstyle(solidFill, 1);
    setcolor(1);
    // The centre is viewport point 0,50, screen 100,150, so the left half of the disc falls
    // outside and is clipped. An outside count of zero shows that the clipping happens before the
    // device is asked to write.
    pieslice(0, 50, 0, 360, 20);
    EXPECT_EQ(px(99, 150), 0);
    EXPECT_EQ(px(100, 150), 1);
    EXPECT_EQ(px(120, 150), 1);
    EXPECT_EQ(dev->outside, 0);
}

namespace {

// A page with twice as many dots per inch across as down: each dot is half as wide as it is
// tall, so a round disc spans half as many rows as columns.
gfxtest::MemoryDriver& pageDriver()
{
    // The driver is named $AP, opens a 400 by 300 two-colour device and has modes 0 to 5; the
    // aspect figures 5000 across and 10000 down are what the library reads back and corrects by.
    static gfxtest::MemoryDriver driver("$AP", 400, 300, 5, 2, 5000, 10000);
    return driver;
}

// Counts the distinct columns, or rows when rows is set, spanned by lit pixels, from the lowest to
// the highest. On a blank device lo stays huge and hi stays -1, so the result is a large negative
// number that fails any expectation below.
int extent(const gfxtest::MemoryDevice& dev, bool rows)
{
    int lo = 1 << 30, hi = -1;
    for (int y = 0; y < dev.height(); ++y)
        for (int x = 0; x < dev.width(); ++x)
            if (dev.getPixel(x, y)) {
                const int v = rows ? y : x;
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
    return hi - lo + 1;
}

} // namespace

TEST(GraphicsAspect, DiscIsCorrectedForTheDevicesAspectRatio)
{
    int driver = installuserdriver("$AP", nullptr);
    // Registering the image must return the same number that installuserdriver gave for its name,
    // or initgraph would open some other driver.
    ASSERT_EQ(registerfarbgidriver(pageDriver()), driver);
    int mode = 3;
    initgraph(&driver, &mode, "");
    ASSERT_EQ(graphresult(), graphicsOk);
    int xasp = 0, yasp = 0;
    getaspectratio(&xasp, &yasp);
    EXPECT_EQ(xasp, 5000);
    EXPECT_EQ(yasp, 10000);

    setcolor(1);
    setfillstyle(solidFill, 1);
    pieslice(200, 150, 0, 360, 40);
    const gfxtest::MemoryDevice& dev = *pageDriver().opened;
    // Radius 40 spans columns 160 to 240, which is 81, while the vertical radius is scaled to 40 *
    // 5000 / 10000 = 20, giving rows 130 to 170, which is 41; row 129 lies just above the top.
    EXPECT_EQ(extent(dev, false), 81);
    EXPECT_EQ(extent(dev, true), 41);
    EXPECT_EQ(dev.getPixel(240, 150), 1);
    EXPECT_EQ(dev.getPixel(200, 130), 1);
    EXPECT_EQ(dev.getPixel(200, 129), 0);
    closegraph();
}

TEST_F(Figures, ImagesizeCountsPlanesRowsAndBytes)
{
    // The size is 4 planes times rows times bytes per row, plus 6. Columns 0 to 9 need 2 bytes and
    // rows 0 to 1 give 2, so 4 * 2 * 2 + 6 = 22. Reversed corners give the same size.
    EXPECT_EQ(imagesize(0, 0, 9, 1), 4u * 2 * 2 + 6);
    EXPECT_EQ(imagesize(9, 1, 0, 0), 4u * 2 * 2 + 6);
    EXPECT_EQ(imagesize(0, 0, 7, 0), 4u * 1 * 1 + 6);
    EXPECT_EQ(imagesize(0, 0, 639, 99), 4u * 100 * 80 + 6);
    // A whole screen would need 4 * 480 * 80 + 6 = 153606 bytes, and the result is capped at
    // 0xFFFF.
    EXPECT_EQ(imagesize(0, 0, 639, 479), 0xFFFFu);  // a whole screen does not fit 64 KB
}

TEST(GraphicsImagesize, TwoColourDeviceHasOnePlane)
{
    static gfxtest::MemoryDriver herc("Hercules", 720, 348, 0, 2);
    ASSERT_EQ(registerfarbgidriver(herc), driverHercules);
    int driver = driverHercules, mode = hercHigh;
    initgraph(&driver, &mode, "");
    ASSERT_EQ(graphresult(), graphicsOk);
    // With two colours there is one plane: 1 * 2 * 2 + 6 = 10.
    EXPECT_EQ(imagesize(0, 0, 9, 1), 2u * 2 + 6);
    closegraph();
}

// A routine may change the drawing settings freely inside a saved scope: every one is back
// afterwards, the write mode included (which no query reports, so a line drawn after shows it).
TEST_F(Figures, SavedSettingsComeBackAtTheEndOfTheScope)
{
    setcolor(4);
    setlinestyle(dottedLine, 0, thinLines);
    setfillstyle(hatchFill, 2);
    setviewport(10, 10, 100, 100, 1);
    settextjustify(centreText, bottomText);
    moveto(5, 6);
    {
        // The settings are captured when saved is built and put back when it is destroyed at the
        // closing brace, after every change made below.
        const SavedSettings saved;
        setcolor(9);
        setwritemode(xorPut);
        setlinestyle(solidLine, 0, thickLines);
        const char pattern[8] = {1, 2, 3, 4, 5, 6, 7, 8};
        setfillpattern(pattern, 7);
        setviewport(0, 0, 639, 479, 0);
        settextjustify(leftText, topText);
        moveto(50, 60);
    }
    EXPECT_EQ(getcolor(), 4);
    LineSettings lines{};
    getlinesettings(&lines);
    EXPECT_EQ(lines.style, dottedLine);
    EXPECT_EQ(lines.thickness, thinLines);
    FillSettings fill{};
    getfillsettings(&fill);
    EXPECT_EQ(fill.pattern, hatchFill);
    EXPECT_EQ(fill.colour, 2);
    ViewSettings view{};
    getviewsettings(&view);
    EXPECT_EQ(view.left, 10);
    EXPECT_EQ(view.right, 100);
    EXPECT_EQ(view.clip, 1);
    TextSettings text{};
    gettextsettings(&text);
    EXPECT_EQ(text.horizontal, centreText);
    EXPECT_EQ(text.vertical, bottomText);
    EXPECT_EQ(getx(), 5);
    EXPECT_EQ(gety(), 6);
    // Copy mode again: a solid line drawn twice stays.
    setlinestyle(solidLine, 0, thinLines);
    line(0, 0, 20, 0);
    line(0, 0, 20, 0);
    // The viewport is back at 10,10, so viewport point 10,0 is screen 20,10. Had exclusive-or
    // survived the scope, the second line would have cleared it to 0 rather than leaving colour 4.
    EXPECT_EQ(px(10 + 10, 10), 4);
}
