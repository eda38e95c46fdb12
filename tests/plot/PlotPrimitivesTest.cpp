// The plot primitives on an in-memory screen: each must draw exactly the figure that the swept
// band or the graphics library's pieslice draws with the half-widths and radius worked out from
// the page's resolution, the divisor and the width or radius scale.
#include "plot/PlotPrimitives.h"

#include "../platform/graphics/ScreenFixture.h"
#include "platform/graphics/Graphics.h"
#include "views/SweepBand.h"

#include <gtest/gtest.h>

#include <vector>

using plot::PageDot;
using plot::PlotView;
using plot::plotDisc;
using plot::plotTrace;
using views::Pen;
using views::sweepBand;

namespace {

using PlotPrimitives = gfxtest::ScreenFixture;

PlotView pageView(int xdpi, int ydpi, int divisor)
{
    PlotView view;
    view.maxy = 479;
    view.xdpi = static_cast<int16_t>(xdpi);
    view.ydpi = static_cast<int16_t>(ydpi);
    view.D = static_cast<int16_t>(divisor);
    return view;
}

TEST_F(PlotPrimitives, TraceHalfWidthsAreRoundedAsWorkedOut)
{
    const struct {
        int xdpi, ydpi, divisor, width;
        float widthScale;
        int hx, hy;  // (xdpi x width / D) x T / 2 + 0.5 truncated; hx x ydpi / xdpi truncated
    } cases[] = {
        {216, 240, 1000, 100, 1.0f, 11, 12},  // 21.6 / 2 + 0.5 = 11.3
        {216, 240, 1000, 100, 1.5f, 16, 17},  // 32.4 / 2 + 0.5 = 16.7; 17.7
        {72, 60, 1000, 100, 1.0f, 4, 3},      // 3.6 + 0.5; 3.33
        {300, 300, 333, 12, 1.0f, 5, 5},      // 10.81 / 2 + 0.5 = 5.9
        {216, 240, 1000, 5, 1.0f, 1, 1},      // a text stroke: 0.54 + 0.5
        {300, 300, 1000, 3, 1.0f, 0, 0},      // 0.45 + 0.5: the centre line only
    };
    for (const auto& c : cases) {
        PlotView view = pageView(c.xdpi, c.ydpi, c.divisor);
        view.widthScale = c.widthScale;
        view.radiusScale = 7.0f;  // no part in a trace
        gfx::clearviewport();
        plotTrace(Pen(5), view, 100, 300, 900, 700, c.width);
        const std::vector<uint8_t> plotted = dev->pixels();
        EXPECT_EQ(gfx::getcolor(), 5);

        gfx::clearviewport();
        const PageDot a = view.toPage(100, 300), b = view.toPage(900, 700);
        gfx::setcolor(5);
        sweepBand(a.x, a.y, b.x, b.y, c.hx, c.hy);
        gfx::line(a.x, a.y, b.x, b.y);
        EXPECT_EQ(plotted, dev->pixels()) << c.xdpi << " " << c.width << " " << c.widthScale;
        if (c.hx > 0) {
            // One more dot on either half-width is a different figure.
            gfx::setcolor(5);
            sweepBand(a.x, a.y, b.x, b.y, c.hx + 1, c.hy + 1);
            EXPECT_NE(plotted, dev->pixels());
        }
    }
}

TEST_F(PlotPrimitives, DiscRadiusIsRoundedThenHalved)
{
    const struct {
        int xdpi, divisor, diameter;
        float radiusScale;
        int radius;  // ((xdpi x diameter / D) x R + 0.5) truncated, then halved
    } cases[] = {
        {216, 1000, 200, 1.0f, 21},  // 43.2 + 0.5 = 43, half 21
        {216, 1000, 200, 1.3f, 28},  // 56.16 + 0.5 = 56, half 28
        {300, 1000, 150, 1.0f, 22},  // 45.5 = 45, half 22
        {300, 500, 15, 1.0f, 4},     // 9.0 + 0.5 = 9, half 4
        {300, 1000, 3, 1.0f, 0},     // 0.9 + 0.5 = 1, half 0
    };
    for (const auto& c : cases) {
        PlotView view = pageView(c.xdpi, 240, c.divisor);
        view.radiusScale = c.radiusScale;
        view.widthScale = 9.0f;  // no part in a disc
        gfx::clearviewport();
        plotDisc(Pen(3), view, 500, 500, 0, 360, c.diameter);
        const std::vector<uint8_t> plotted = dev->pixels();

        gfx::clearviewport();
        const PageDot centre = view.toPage(500, 500);
        gfx::setcolor(3);
        gfx::setfillstyle(gfx::solidFill, 3);
        gfx::pieslice(centre.x, centre.y, 0, 360, c.radius);
        EXPECT_EQ(plotted, dev->pixels()) << c.xdpi << " " << c.diameter << " " << c.radiusScale;
        gfx::clearviewport();
        gfx::pieslice(centre.x, centre.y, 0, 360, c.radius + 1);
        EXPECT_NE(plotted, dev->pixels());
    }
}

} // namespace
