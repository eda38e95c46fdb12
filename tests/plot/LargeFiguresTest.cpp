// The page-cut figures drawn for bands, discs and circles larger than any page, checked against
// the graphics library's own figures at sizes both can draw: the same dots to within one dot at
// the figures' edges, the hollow of a band that is shorter than its ellipse included.
#include "plot/LargeFigures.h"

#include "../platform/graphics/ScreenFixture.h"
#include "platform/graphics/Graphics.h"
#include "views/SweepBand.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using plot::drawLargeCircle;
using plot::fillLargeBand;
using plot::fillLargeDisc;
using plot::offPage;
using views::sweepBand;

namespace {

using LargeFigures = gfxtest::ScreenFixture;

constexpr int width = 640, height = 480;

std::vector<uint8_t> drawn(gfxtest::MemoryDevice* dev, const std::function<void()>& draw)
{
    gfx::clearviewport();
    gfx::setcolor(4);
    gfx::setfillstyle(gfx::solidFill, 4);
    draw();
    return dev->pixels();
}

// Dots of `a` that have no dot of `b` within one dot; and how many dots `a` has.
struct Mismatch {
    int stray = 0;
    int dots = 0;
};
Mismatch compare(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    Mismatch m;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (!a[size_t(y * width + x)]) continue;
            ++m.dots;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    near = nx >= 0 && ny >= 0 && nx < width && ny < height && b[size_t(ny * width + nx)];
                }
            if (!near) ++m.stray;
        }
    return m;
}

void expectSameFigure(const std::vector<uint8_t>& library, const std::vector<uint8_t>& cut, const char* what)
{
    const Mismatch extra = compare(cut, library), missing = compare(library, cut);
    EXPECT_GT(missing.dots, 100) << what;
    EXPECT_EQ(extra.stray, 0) << what << ": dots drawn where the figure has none";
    EXPECT_EQ(missing.stray, 0) << what << ": dots of the figure left out";
}

TEST_F(LargeFigures, BandsAgreeWithTheSweptBand)
{
    const struct {
        const char* what;
        int x1, y1, x2, y2, a, b;
    } cases[] = {
        {"long diagonal band", 60, 400, 560, 90, 40, 30},
        {"steep band", 300, 20, 340, 460, 25, 60},
        {"horizontal band running off the page", -200, 240, 900, 240, 50, 50},
        {"short band: a ring with a hollow", 300, 240, 320, 250, 150, 120},
        {"a point: the ellipse's outline", 320, 240, 320, 240, 200, 150},
    };
    for (const auto& c : cases) {
        const auto library = drawn(dev, [&] { sweepBand(c.x1, c.y1, c.x2, c.y2, c.a, c.b); });
        const auto cut = drawn(dev, [&] { fillLargeBand(c.x1, c.y1, c.x2, c.y2, c.a, c.b); });
        expectSameFigure(library, cut, c.what);
    }
}

TEST_F(LargeFigures, DiscsAndCirclesAgreeWithTheLibrary)
{
    for (int r : {40, 180, 290}) {  // the last one runs off the page
        const auto disc = drawn(dev, [&] { gfx::pieslice(300, 250, 0, 360, r); });
        const auto cutDisc = drawn(dev, [&] { fillLargeDisc(300, 250, r, r); });
        expectSameFigure(disc, cutDisc, "disc");
        const auto circle = drawn(dev, [&] { gfx::arc(300, 250, 0, 360, r); });
        const auto cutCircle = drawn(dev, [&] { drawLargeCircle(300, 250, r, r); });
        expectSameFigure(circle, cutCircle, "circle");
    }
}

TEST_F(LargeFigures, OnlyThePageIsWorkedOn)
{
    // Half-widths of a billion dots: drawn in the time of the page, the page inside the ring's
    // hollow stays blank, and a disc around the page fills it.
    const auto ring = drawn(dev, [] { fillLargeBand(10, 10, 20, 20, 1'000'000'000, 900'000'000); });
    EXPECT_EQ(std::count(ring.begin(), ring.end(), 0), width * height);
    const auto disc = drawn(dev, [] { fillLargeDisc(-5'000'000, 300, 2'000'000'000, 2'000'000'000); });
    EXPECT_EQ(std::count(disc.begin(), disc.end(), 4), width * height);
    EXPECT_TRUE(offPage({-100, -100, -1, 500}));
    EXPECT_FALSE(offPage({-100, -100, 0, 0}));
}

} // namespace
