// The swept band, drawn through the graphics library on an in-memory screen.
#include "views/SweepBand.h"

#include "../platform/graphics/ScreenFixture.h"
#include "platform/graphics/Graphics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

using views::sweepBand;

using SweepBand = gfxtest::ScreenFixture;

namespace {

// The band with the caller's centre line, as the board drawing does it.
void band(int x1, int y1, int x2, int y2, int a, int b)
{
    sweepBand(x1, y1, x2, y2, a, b);
    gfx::line(x1, y1, x2, y2);
}

} // namespace

TEST_F(SweepBand, HorizontalBandWithHalfAxesTwoAndOneCoversItsRows)
{
    gfx::setcolor(7);
    band(10, 10, 30, 10, 2, 1);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            bool covered = false;
            if (y == 10) covered = x >= 8 && x <= 32;
            if (y == 9 || y == 11) covered = x >= 9 && x <= 31;
            EXPECT_EQ(px(x, y), covered ? 7 : 0) << x << "," << y;
        }
}

TEST_F(SweepBand, ZeroHalfWidthDrawsNothing)
{
    dev->resetWrites();
    sweepBand(10, 10, 30, 20, 0, 0);
    sweepBand(10, 10, 30, 20, 0, 5);
    EXPECT_EQ(dev->countNonZero(), 0);
    EXPECT_EQ(dev->maxWrites(), 0);
}

TEST_F(SweepBand, CentreLineIsLeftToTheCaller)
{
    sweepBand(50, 50, 50, 50, 3, 3);
    EXPECT_EQ(px(50, 50), 0);  // no copy is drawn without displacement across
    EXPECT_EQ(px(53, 50), 15);
    EXPECT_EQ(px(47, 50), 15);
}

TEST_F(SweepBand, RoundBandFillsARoundedStroke)
{
    // A diagonal stroke of half-width 6: along the middle of the segment every pixel near it is
    // covered (the displaced copies may leave single holes in the rounded ends), and nothing
    // far from it is touched.
    const int x1 = 100, y1 = 100, x2 = 180, y2 = 140, r = 6;
    band(x1, y1, x2, y2, r, r);
    const double len = std::hypot(x2 - x1, y2 - y1);
    for (int y = 80; y <= 160; ++y)
        for (int x = 80; x <= 200; ++x) {
            // Distance from the segment.
            double t = ((x - x1) * double(x2 - x1) + (y - y1) * double(y2 - y1)) / (len * len);
            const bool alongMiddle = t > 0.1 && t < 0.9;
            t = std::clamp(t, 0.0, 1.0);
            const double d = std::hypot(x - (x1 + t * (x2 - x1)), y - (y1 + t * (y2 - y1)));
            if (alongMiddle && d <= r - 1.5) {
                EXPECT_EQ(px(x, y), 15) << x << "," << y;
            }
            if (d > r + 1.0) {
                EXPECT_EQ(px(x, y), 0) << x << "," << y;
            }
        }
}

TEST_F(SweepBand, FlatEllipseMakesAWideLowBand)
{
    // a across, b up and down: a vertical segment gets a band 2a + 1 wide with ends b high.
    band(200, 100, 200, 120, 8, 2);
    EXPECT_EQ(px(192, 110), 15);
    EXPECT_EQ(px(208, 110), 15);
    EXPECT_EQ(px(191, 110), 0);
    EXPECT_EQ(px(209, 110), 0);
    // The ends reach b beyond the segment beside the centre column, which only the caller's
    // centre line fills.
    EXPECT_EQ(px(201, 98), 15);
    EXPECT_EQ(px(199, 122), 15);
    EXPECT_EQ(px(200, 98), 0);
    EXPECT_EQ(px(201, 97), 0);
    EXPECT_EQ(px(199, 123), 0);
}

TEST_F(SweepBand, DrawsInTheViewportAndColourInForce)
{
    gfx::setviewport(300, 200, 339, 219, 1);
    gfx::setcolor(9);
    band(5, 10, 60, 10, 2, 1);  // runs past the viewport's right edge
    EXPECT_EQ(px(303, 210), 9);
    EXPECT_EQ(px(339, 211), 9);
    EXPECT_EQ(px(340, 210), 0);
    EXPECT_EQ(px(302, 209), 0);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (x < 300 || x > 339 || y < 200 || y > 219) {
                ASSERT_EQ(px(x, y), 0) << x << "," << y;
            }
}

TEST_F(SweepBand, ExclusiveOrBandsCancelWhenDrawnTwice)
{
    dev->fillNoise();
    const std::vector<uint8_t> before = dev->pixels();
    gfx::setwritemode(gfx::xorPut);
    for (int i = 0; i < 2; ++i) sweepBand(40, 40, 90, 70, 5, 5);
    gfx::setwritemode(gfx::copyPut);
    EXPECT_EQ(dev->pixels(), before);
}

TEST_F(SweepBand, WideBandsAreWholeBeyondSixteenBitProducts)
{
    // Half-axes of well over a thousand dots (a wide trace on a fine page): the ellipse's decision
    // values no longer fit 32 bits, yet a long horizontal band still covers every row within b of
    // its centre line and leaves the rows beyond it alone.
    const struct {
        int a, b;
    } cases[] = {{1400, 1400}, {3000, 200}, {200, 3000}, {20000, 20000}};
    for (const auto& c : cases) {
        gfx::clearviewport();
        const int y = c.b < 240 ? 240 : -c.b + 200;  // rows 0 to 200 inside the band
        band(-30000, y, 30000, y, c.a, c.b);
        for (int row = 0; row < 480; ++row) {
            const bool inside = std::abs(row - y) <= c.b;
            for (int x : {0, 319, 639}) ASSERT_EQ(px(x, row), inside ? 15 : 0) << c.a << "," << c.b << " " << x << "," << row;
        }
    }
}

// A solid band in copy mode goes to the screen row by row, each pixel written once; the pixels are
// those of its lines drawn one by one (direct drawing off): bands of every shape and colour, at
// every angle, with and without the centre line, over varied pixels, some across the viewport's
// and the screen's edges, some clipped to small viewports.
TEST_F(SweepBand, RowByRowBandsShowThePixelsOfTheirLinesOneByOne)
{
    std::mt19937 random(14);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int round = 0; round < 300; ++round) {
        const int a = pick(0, 3) == 0 ? pick(40, 90) : pick(0, 14), b = pick(0, a + 2);
        const int x1 = pick(-80, 720), y1 = pick(-80, 560);
        int x2 = x1 + pick(-200, 200), y2 = y1 + pick(-200, 200);
        switch (pick(0, 3)) {  // exactly level, upright, diagonal, or any angle
        case 0: y2 = y1; break;
        case 1: x2 = x1; break;
        case 2: y2 = y1 + (x2 - x1); break;
        default: break;
        }
        const bool centre = pick(0, 1) == 1;
        const int left = pick(0, 400), top = pick(0, 300);
        const int right = pick(0, 2) ? 639 : pick(left, 639), bottom = pick(0, 2) ? 479 : pick(top, 479);
        auto draw = [&](bool direct) {
            dev->fillNoise();
            dev->resetWrites();
            gfx::setdirectdots(direct);
            gfx::setviewport(left, top, right, bottom, 1);
            gfx::setcolor(1 + round % 15);
            sweepBand(x1 - left, y1 - top, x2 - left, y2 - top, a, b, centre);
            gfx::setdirectdots(true);
            return dev->pixels();
        };
        const std::vector<uint8_t> lines = draw(false);
        const std::vector<uint8_t> rows = draw(true);
        int differing = 0;
        for (size_t i = 0; i < rows.size(); ++i) differing += rows[i] != lines[i];
        ASSERT_EQ(differing, 0) << "round " << round << ": band " << a << " x " << b << " from (" << x1 << ", " << y1
                                << ") to (" << x2 << ", " << y2 << ")" << (centre ? " with its centre" : "");
        EXPECT_LE(dev->maxWrites(), 1) << "round " << round;
    }
}
