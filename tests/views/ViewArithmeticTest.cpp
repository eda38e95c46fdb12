// The arithmetic of the views: the two transforms, snapping, the readout's text, the grid rule and
// the areas the window commands choose, worked out by hand from the board's numbers.
#include "FreshProgram.h"
#include "toolkit/panels/Panel.h"
#include "views/CoordinateReadout.h"
#include "views/ViewGrid.h"
#include "views/ViewTransforms.h"
#include "views/WindowCommands.h"

#include <gtest/gtest.h>

#include <string>

using board::BoardPoint;
using views::PanelPixel;
using views::ViewWindow;
using views::boardToScreen;
using views::centreArea;
using views::gridShown;
using views::readoutText;
using views::screenToBoard;
using views::snapSpacing;
using views::snapToSpacing;
using views::zoomInArea;
using views::zoomOutArea;

namespace {

// The program's start values (a snap spacing of 50 units among them) and a view over a panel.
struct ViewArithmetic : ::test::FreshProgramTest {
    void SetUp() override
    {
        FreshProgramTest::SetUp();
        panel.x1 = 50, panel.y1 = 30, panel.x2 = 435, panel.y2 = 282;
        view.panel = &panel;
    }

    toolkit::Panel panel;
    ViewWindow view;  // origin (4000, 4000), extent 4000 by 4000 over 385 by 252 pixels
};

TEST_F(ViewArithmetic, BoardToScreenUsesThirtyTwoBitProductsAndTruncates)
{
    struct Case {
        int16_t x, y;
        PanelPixel expected;
    };
    const Case cases[] = {
        {4000, 4000, {0, 252}},    // bottom-left corner
        {8000, 8000, {385, 0}},    // top-right corner
        {6000, 6000, {192, 126}},  // 385 * 2000 / 4000 = 192.5, truncated
        {3990, 4000, {0, 252}},    // -0.96 truncates toward zero, not down
        {3000, 3000, {-96, 315}},  // left of and below the view: negative, clipped later
        {11000, 8000, {673, 0}},   // 385 * 7000 needs more than 16 bits
    };
    for (const Case& c : cases) EXPECT_EQ(boardToScreen(view, c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST_F(ViewArithmetic, ScreenToBoardSnapsAndZeroSpacingLeavesPointsAlone)
{
    EXPECT_EQ(screenToBoard(view, 50, 282), (BoardPoint{4000, 4000}));
    EXPECT_EQ(screenToBoard(view, 435, 30), (BoardPoint{8000, 8000}));
    // 4000 * 100 / 385 = 1038.96 -> 1038 + 4000 = 5038, snapped to 5050; y: 4000 * 152 / 252 = 2412
    // -> 6412, snapped to 6400.
    EXPECT_EQ(screenToBoard(view, 150, 130), (BoardPoint{5050, 6400}));
    snapSpacing = 1;
    EXPECT_EQ(screenToBoard(view, 150, 130), (BoardPoint{5038, 6412}));
    snapSpacing = 0;  // the grid setup allows 0: no rounding and no division by zero
    EXPECT_EQ(screenToBoard(view, 150, 130), (BoardPoint{5038, 6412}));

    struct Case {
        int16_t value, spacing, expected;
    };
    const Case cases[] = {{1024, 50, 1000}, {1025, 50, 1050}, {1024, 1, 1024}, {1024, 0, 1024},
                          {-50, 50, 0},     {-80, 50, -50},   {7, 100, 0},     {50, 100, 100}};
    for (const Case& c : cases)
        EXPECT_EQ(snapToSpacing(c.value, c.spacing), c.expected) << c.value << " by " << c.spacing;
}

TEST_F(ViewArithmetic, ReadoutShowsFivePlacesWithTheSignInside)
{
    const std::pair<BoardPoint, std::string> cases[] = {
        {{1250, 800}, " 01250,00800"}, {{-50, 100}, " -0050,00100"}, {{0, 0}, " 00000,00000"},
        {{11000, -32768}, " 11000,-32768"}};
    for (const auto& [point, text] : cases) {
        char shown[16];
        readoutText(shown, point.x, point.y);
        EXPECT_EQ(std::string(shown), text);
    }
}

TEST_F(ViewArithmetic, GridShowsFromFortySpacingsAcrossDown)
{
    EXPECT_FALSE(gridShown(view, 50));  // 4000 / 50 = 80 spacings across
    view.extentX = 2000;
    EXPECT_TRUE(gridShown(view, 50));   // 40
    view.extentX = 2049;
    EXPECT_TRUE(gridShown(view, 50));   // 40.98 truncates to 40
    view.extentX = 2050;
    EXPECT_FALSE(gridShown(view, 50));  // 41
    view.extentX = 2000;
    EXPECT_FALSE(gridShown(view, 0));   // no spacing, no grid
    view.extentY = 0;
    EXPECT_FALSE(gridShown(view, 50));  // an empty area
}

TEST_F(ViewArithmetic, ZoomInHalvesAboutTheCentreTwiceThenStops)
{
    ASSERT_TRUE(zoomInArea(view, 639, 479));
    EXPECT_EQ(view.originX, 5000);
    EXPECT_EQ(view.originY, 5000);
    EXPECT_EQ(view.extentX, 2000);
    EXPECT_EQ(view.extentY, 2000);
    ASSERT_TRUE(zoomInArea(view, 639, 479));
    EXPECT_EQ(view.originX, 5500);
    EXPECT_EQ(view.extentX, 1000);
    EXPECT_FALSE(zoomInArea(view, 639, 479));  // 500 is fewer units than the screen's pixels
    EXPECT_EQ(view.originX, 5500);
    EXPECT_EQ(view.extentX, 1000);
    EXPECT_EQ(view.extentY, 1000);
}

TEST_F(ViewArithmetic, ZoomOutKeepsTheAspectWithinTheBoard)
{
    zoomOutArea(view);  // 2000..10000 is cut at 8000 up and slides down to the board's corner
    EXPECT_EQ(view.originX, 0);
    EXPECT_EQ(view.originY, 0);
    EXPECT_EQ(view.extentX, 8000);
    EXPECT_EQ(view.extentY, 8000);
    zoomOutArea(view);  // capped at 5500, then 4000 half-extents: no change
    EXPECT_EQ(view.originX, 0);
    EXPECT_EQ(view.extentX, 8000);
    EXPECT_EQ(view.extentY, 8000);

    // Unequal extents (after a resize) keep their ratio: 3000 by 1500 about (5500, 4750).
    view.originX = 4000, view.originY = 4000, view.extentX = 3000, view.extentY = 1500;
    zoomOutArea(view);
    EXPECT_EQ(view.extentX, 6000);
    EXPECT_EQ(view.extentY, 3000);
    EXPECT_EQ(view.originX, 2500);
    EXPECT_EQ(view.originY, 3250);

    // Past the right edge the area slides along the line through the origin with its aspect.
    view.originX = 7000, view.originY = 1000, view.extentX = 4000, view.extentY = 2000;
    zoomOutArea(view);
    EXPECT_EQ(view.extentX, 8000);
    EXPECT_EQ(view.extentY, 4000);
    EXPECT_EQ(view.originX, 3000);  // R = 11000, L = 11000 - 8000
    EXPECT_EQ(view.originY, 1500);  // T = 11000 * 0.5 = 5500, B = 5500 - 4000
}

TEST_F(ViewArithmetic, CentreKeepsTheAreaOnTheBoard)
{
    struct Case {
        int16_t x, y, originX, originY;
    };
    const Case cases[] = {{100, 100, 0, 0}, {10900, 7900, 7000, 4000}, {6000, 5000, 4000, 3000}};
    for (const Case& c : cases) {
        view.extentX = view.extentY = 4000;
        centreArea(view, c.x, c.y);
        EXPECT_EQ(view.originX, c.originX) << c.x;
        EXPECT_EQ(view.originY, c.originY) << c.y;
        EXPECT_EQ(view.extentX, 4000);
    }
    // A view grown wider than the board by a resize gets a negative origin near the right edge.
    view.extentX = 12000;
    centreArea(view, 10000, 4000);
    EXPECT_EQ(view.originX, -1000);
}

} // namespace
