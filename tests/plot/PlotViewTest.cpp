#include "plot/PlotView.h"

#include <gtest/gtest.h>

using plot::PlotView;
using plot::scaleDivisor;

namespace {

TEST(PlotView, ScaleDivisor)
{
    const struct { double scale; int divisor; } cases[] = {
        {1.0, 1000}, {2.0, 500}, {3.0, 333}, {0.5, 2000}, {1000.0, 1}, {0.0306, 32679},
        {0.0, 0}, {-1.0, 0}, {0.03, 0}, {2000.0, 0}, {1e30, 0},
    };
    for (auto c : cases) EXPECT_EQ(scaleDivisor(c.scale), c.divisor) << c.scale;
}

TEST(PlotView, BoardPointsToPageDots)
{
    PlotView view;
    view.maxy = 2399;
    view.xdpi = 300;
    view.ydpi = 300;
    view.D = 1000;
    EXPECT_EQ(view.toPage(0, 0).x, 0);
    EXPECT_EQ(view.toPage(0, 0).y, 2399);            // the origin sits on the bottom edge
    EXPECT_EQ(view.toPage(1000, 0).x, 300);          // one inch at scale 1
    EXPECT_EQ(view.toPage(0, 1000).y, 2399 - 300);   // board y grows up the page

    view.D = 500;  // scale 2
    EXPECT_EQ(view.toPage(1000, 0).x, 600);

    view.X = 100;
    view.Y = -200;
    view.D = 1000;
    EXPECT_EQ(view.toPage(100, -200).x, 0);
    EXPECT_EQ(view.toPage(100, -200).y, 2399);
    EXPECT_EQ(view.toPage(99, 0).x, 0);  // truncation toward zero

    // Far-off points stay far off (no wrap back onto the page).
    view.X = -32768;
    view.D = 1;
    EXPECT_EQ(view.toPage(32767, 0).x, 300 * 65535);
}

} // namespace
