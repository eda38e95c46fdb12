// Drawing in board units into a view on the emulated screen: clipping to the view's panel, the
// narrow-band shortcut, fast drawing, the grid and the reaction to a resize.
#include "ViewFixture.h"

#include "views/BoardDrawing.h"
#include "views/Redraw.h"
#include "views/ViewGrid.h"
#include "views/ViewTransforms.h"

#include <algorithm>
#include <utility>

using views::PanelPixel;
using views::Pen;
using views::ViewWindow;
using views::boardToScreen;
using views::currentView;
using views::drawBoardLine;
using views::drawDisc;
using views::drawGrid;
using views::drawViewFrame;
using views::drawWideLine;
using views::fastDrawing;
using views::gridSpacing;
using views::resizeView;

namespace viewtest {
namespace {

using BoardDrawing = ViewFixture;

TEST_F(BoardDrawing, FiguresStayInsideTheViewAndExclusiveOrRestoresEveryPixel)
{
    ViewWindow* view = openFirstView();
    const toolkit::Panel& panel = *view->panel;
    const std::vector<uint8_t> before = screen();

    // Lines and a band that run far out of the view on every side, drawn with an exclusive-or
    // pen: the drawing takes the pen's write mode and leaves the screen's copy mode behind.
    Pen exclusive(15);
    exclusive.writeMode = 1;
    auto figures = [&] {
        drawBoardLine(exclusive, view, 3000, 3000, 9000, 9000);
        drawBoardLine(exclusive, view, 6000, -2000, 6500, 12000);
        drawWideLine(exclusive, view, 2000, 6000, 9000, 6100, 200);
    };
    figures();
    const std::vector<uint8_t> drawn = screen();
    const int width = gfx::getmaxx() + 1;
    int changedInside = 0;
    for (int y = 0; y <= gfx::getmaxy(); ++y)
        for (int x = 0; x < width; ++x) {
            const size_t i = size_t(y * width + x);
            const bool inside = x >= panel.x1 && x <= panel.x2 && y >= panel.y1 && y <= panel.y2;
            if (!inside) {
                ASSERT_EQ(drawn[i], before[i]) << "outside the view at " << x << "," << y;
            } else {
                changedInside += drawn[i] != before[i];
            }
        }
    EXPECT_GT(changedInside, 1000);
    figures();
    EXPECT_EQ(screen(), before);
    // Copy mode is back: a plain pen's line drawn twice stays.
    drawBoardLine(Pen(15), view, 3000, 3000, 9000, 9000);
    drawBoardLine(Pen(15), view, 3000, 3000, 9000, 9000);
    EXPECT_NE(screen(), before);

    gfx::ViewSettings viewport;
    gfx::getviewsettings(&viewport);
    EXPECT_EQ(viewport.left, 0);
    EXPECT_EQ(viewport.right, gfx::getmaxx());
    EXPECT_EQ(viewport.bottom, gfx::getmaxy());
}

// A top-down drawing has drawn the view once every pixel of it on the screen is drawn, and not
// while one is missing: at each corner and in the middle, on every screen (the first view reaches
// past the bottom of the CGA screen).
TEST_F(BoardDrawing, ViewIsDrawnOnlyWithEveryPixelOfItOnTheScreen)
{
    for (pc::Adapter adapter : {pc::Adapter::vga, pc::Adapter::ega, pc::Adapter::cga, pc::Adapter::herc}) {
        SCOPED_TRACE(pc::adapterName(adapter));
        TearDown();
        startScreen(adapter);
        const ViewWindow& view = *openFirstView();
        const toolkit::Panel& panel = *view.panel;
        const int x1 = panel.x1, y1 = panel.y1;
        const int x2 = std::min<int>(panel.x2, gfx::getmaxx()), y2 = std::min<int>(panel.y2, gfx::getmaxy());
        EXPECT_FALSE(views::viewDrawn(view)) << "no drawing from the top down";
        const std::pair<int, int> missing[] = {{x1, y1}, {x2, y1}, {x1, y2}, {x2, y2}, {(x1 + x2) / 2, (y1 + y2) / 2}};
        for (const auto& [mx, my] : missing) {
            SCOPED_TRACE(testing::Message() << "pixel " << mx << "," << my << " missing");
            const views::TopDownDrawing topDown;
            ASSERT_TRUE(topDown.active());
            gfx::setfillstyle(gfx::solidFill, 2);
            if (my > y1) gfx::bar(x1, y1, x2, my - 1);
            if (my < y2) gfx::bar(x1, my + 1, x2, y2);
            if (mx > x1) gfx::bar(x1, my, mx - 1, my);
            if (mx < x2) gfx::bar(mx + 1, my, x2, my);
            EXPECT_FALSE(views::viewDrawn(view));
            gfx::putpixel(mx, my, 2);
            EXPECT_TRUE(views::viewDrawn(view));
        }
    }
}

TEST_F(BoardDrawing, NarrowBandsAreTheirCentreLineAndWiderOnesAreSwept)
{
    ViewWindow* view = openFirstView();
    const toolkit::Panel& panel = *view->panel;
    // Width 12 at 385 pixels over 4000 units: (385 * 12 / 4000) / 2 = 0, the centre line only.
    drawWideLine(Pen(9), view, 5000, 6000, 7000, 6000, 12);
    const int row = panel.y1 + 126;  // 252 - 252 * 2000 / 4000
    EXPECT_EQ(count(9, panel.x1, panel.y1, panel.x2, panel.y2), count(9, panel.x1, row, panel.x2, row));
    EXPECT_EQ(count(9, panel.x1, row, panel.x2, row), 288 - 96 + 1);  // 385 * 1000 / 4000 to 385 * 3000 / 4000

    // Over 1000 units: (385 * 12 / 1000) / 2 = 2, swept with half-axes 2 and 1: rows row - 1 to
    // row + 1, ends rounded out by 2 pixels.
    drawViewFrame(*view);
    view->originX = 5500, view->originY = 5500, view->extentX = 1000, view->extentY = 1000;
    drawWideLine(Pen(9), view, 5600, 6000, 5900, 6000, 12);
    const PanelPixel a{38, 126}, b{154, 126};  // 385 * 100 / 1000, 385 * 400 / 1000
    const int y = panel.y1 + a.y;
    EXPECT_EQ(count(9, panel.x1, y, panel.x2, y), b.x - a.x + 5);
    EXPECT_EQ(count(9, panel.x1, y - 1, panel.x2, y - 1), b.x - a.x + 3);
    EXPECT_EQ(count(9, panel.x1, y + 1, panel.x2, y + 1), b.x - a.x + 3);
    EXPECT_EQ(count(9, panel.x1, panel.y1, panel.x2, panel.y2), 3 * (b.x - a.x) + 11);

    // Fast drawing leaves the sweep out.
    drawViewFrame(*view);
    fastDrawing = 1;
    drawWideLine(Pen(9), view, 5600, 6000, 5900, 6000, 12);
    EXPECT_EQ(count(9, panel.x1, panel.y1, panel.x2, panel.y2), b.x - a.x + 1);
}

TEST_F(BoardDrawing, DiscsAreFilledOrOutlinedInFastDrawing)
{
    ViewWindow* view = openFirstView();
    const toolkit::Panel& panel = *view->panel;
    const PanelPixel c = boardToScreen(*view, 6000, 6000);
    const int cx = panel.x1 + c.x, cy = panel.y1 + c.y;
    // Diameter 400: (385 * 400 / 4000) / 2 = 19 pixels.
    drawDisc(Pen(12), view, 6000, 6000, 0, 360, 400);
    EXPECT_EQ(px(cx, cy), 12);
    EXPECT_EQ(px(cx + 10, cy), 12);
    EXPECT_EQ(px(cx + 19, cy), 12);
    EXPECT_EQ(px(cx + 21, cy), 1);

    drawViewFrame(*view);
    fastDrawing = 1;
    drawDisc(Pen(12), view, 6000, 6000, 0, 360, 400);
    EXPECT_EQ(px(cx, cy), 1);
    EXPECT_EQ(px(cx + 10, cy), 1);
    EXPECT_EQ(px(cx + 19, cy), 12);
}

TEST_F(BoardDrawing, GridDotsEveryFiftyUnitsNeverOnTheLeftOrBottomEdge)
{
    ViewWindow* view = openFirstView();
    const toolkit::Panel& panel = *view->panel;
    drawGrid(*view);  // the start view: 80 spacings across, no grid
    EXPECT_EQ(count(15, panel.x1 + 11, panel.y1 + 11, panel.x2 - 1, panel.y2 - 1), 0);

    view->originX = 5000, view->originY = 5000, view->extentX = 2000, view->extentY = 2000;
    drawViewFrame(*view);
    drawGrid(*view);
    // Columns and rows 5050 to 6950: 39 by 39 dots, and nothing else in the view but the frame
    // and the corner square.
    int dots = 0, clearOfSquare = 0;
    for (int gx = 5050; gx < 7000; gx += 50)
        for (int gy = 5050; gy < 7000; gy += 50) {
            const int x = panel.x1 + 385 * (gx - 5000) / 2000;
            const int y = panel.y2 - 252 * (gy - 5000) / 2000;
            EXPECT_EQ(px(x, y), 15) << gx << "," << gy;
            ++dots;
            clearOfSquare += x > panel.x1 + 10 || y > panel.y1 + 10;
        }
    EXPECT_EQ(dots, 39 * 39);
    EXPECT_EQ(count(15, panel.x1 + 1, panel.y1 + 1, panel.x2 - 1, panel.y2 - 1), 10 * 10 + clearOfSquare);
    // Nothing on the left edge's column inside the frame, nor on the bottom row.
    EXPECT_EQ(count(15, panel.x1 + 1, panel.y1 + 11, panel.x1 + 8, panel.y2 - 1), 0);
    EXPECT_EQ(count(15, panel.x1 + 1, panel.y2 - 3, panel.x2 - 1, panel.y2 - 1), 0);

    // A spacing of 0 draws nothing and divides by nothing.
    drawViewFrame(*view);
    gridSpacing = 0;
    drawGrid(*view);
    EXPECT_EQ(count(15, panel.x1 + 1, panel.y1 + 11, panel.x2 - 1, panel.y2 - 1), 0);
}

TEST_F(BoardDrawing, ResizeKeepsWholeBoardUnitsPerPixelAndTheOrigin)
{
    ViewWindow* view = openFirstView();
    view->extentX = 2000;  // 5.19 units per pixel across
    toolkit::Panel* panel = view->panel;
    panel->x2 = panel->x1 + 200;
    panel->y2 = panel->y1 + 100;
    EXPECT_EQ(resizeView(panel), 1);
    EXPECT_EQ(view->pixelWidth, 200);
    EXPECT_EQ(view->extentX, 1000);  // (2000 / 385) * 200
    EXPECT_EQ(view->pixelHeight, 100);
    EXPECT_EQ(view->extentY, 1500);  // (4000 / 252) * 100
    EXPECT_EQ(view->originX, 4000);
    EXPECT_EQ(view->originY, 4000);
    EXPECT_EQ(currentView, view);
    // Redrawn at the new size: the frame's right edge is at x1 + 200.
    EXPECT_EQ(px(panel->x1 + 200, panel->y1 + 50), 15);
    EXPECT_EQ(px(panel->x1 + 105, panel->y1 + 50), 1);  // between grid dots (20 spacings across)

    toolkit::Panel other;
    EXPECT_EQ(resizeView(&other), 0);
}

} // namespace
} // namespace viewtest
