// The flat, shadowed look: desktop, frames, raised and engraved texts, in colour and monochrome.
#include "GraphicsFixture.h"
#include "toolkit/Text.h"
#include "toolkit/dialogs/Drawing.h"

#include <set>

namespace toolkit::testing {
namespace {

using DrawingTest = GraphicsTest;

TEST_F(DrawingTest, DesktopIsACheckerboardInsideAWhiteOutline)
{
    drawDesktop();
    const int right = gfx::getmaxx(), bottom = gfx::getmaxy();
    for (int x : {0, 100, right}) {
        EXPECT_EQ(pixel(x, 0), 15);
        EXPECT_EQ(pixel(x, bottom), 15);
    }
    // Inside, the colour-15 checkerboard over colour 0 (the pattern's background).
    for (int y = 1; y < 5; ++y)
        for (int x = 1; x < 9; ++x) EXPECT_EQ(pixel(x, y), ((x + y) % 2 == 0) ? 15 : 0) << x << "," << y;

    // The monochrome set draws the pattern in colour 0: the inside is wholly dark.
    panelStyle = monochromePanelStyle;
    drawDesktop();
    EXPECT_EQ(count(1, 1, 40, 40, 0), 40 * 40);
    EXPECT_EQ(pixel(0, 20), 15);
}

TEST_F(DrawingTest, FrameHasFillOutlineAndTwoPixelShadow)
{
    gfx::setcolor(9);
    drawFrame({100, 50, 200, 120}, 4);
    EXPECT_EQ(panelStyle.frameFillColour, colourPanelStyle.frameFillColour) << "the style is not written";
    EXPECT_EQ(gfx::getcolor(), 9);  // the current colour stays as it was

    EXPECT_EQ(count(101, 51, 197, 117, 4), 97 * 67);        // the fill inside the outline
    for (int x = 100; x <= 198; ++x) {
        EXPECT_EQ(pixel(x, 50), 0) << x;                      // outline top
        EXPECT_EQ(pixel(x, 118), 0) << x;                     // outline bottom
    }
    for (int y = 50; y <= 118; ++y) {
        EXPECT_EQ(pixel(100, y), 0) << y;
        EXPECT_EQ(pixel(198, y), 0) << y;
    }
    // The shadow: two rows below and two columns right, each starting one pixel further in.
    EXPECT_EQ(count(101, 119, 200, 119, 0), 100);
    EXPECT_EQ(count(102, 120, 200, 120, 0), 99);
    EXPECT_EQ(count(199, 51, 199, 120, 0), 70);
    EXPECT_EQ(count(200, 52, 200, 120, 0), 69);
    // The corners the shadow leaves out, and everything outside, keep the background.
    EXPECT_EQ(pixel(100, 119), background);
    EXPECT_EQ(pixel(101, 120), background);
    EXPECT_EQ(pixel(199, 50), background);
    EXPECT_EQ(pixel(200, 51), background);
    EXPECT_EQ(pixel(201, 80), background);
    EXPECT_EQ(pixel(150, 121), background);
}

std::set<int> coloursIn(int x1, int y1, int x2, int y2)
{
    std::set<int> colours;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) colours.insert(rasterOps.getPixel(x, y));
    return colours;
}

TEST_F(DrawingTest, ShadowTextLightsWithTheColourEightAwayOrTheFixedHighlight)
{
    panelStyle.raisedFont = normalFont();
    struct Case { int colour; uint8_t fixed; int highlight; };
    for (const Case c : {Case{4, 0, 12}, {9, 0, 1}, {4, 1, 14}}) {
        fillScreen(background);
        panelStyle.fixedHighlight = c.fixed;
        panelStyle.highlightColour = 14;
        panelStyle.shadowColour = 5;
        gfx::setcolor(2);
        drawShadowText(50, 50, c.colour, "HHH");
        EXPECT_EQ(gfx::getcolor(), 2);
        EXPECT_EQ(currentFont, normalFont());
        EXPECT_EQ(coloursIn(40, 40, 90, 70), (std::set<int>{background, 5, c.highlight, c.colour})) << c.colour;
    }
    // Drawn in another font than the current one, which is put back.
    panelStyle.raisedFont = largeFont();
    fillScreen(background);
    drawShadowText(50, 50, 4, "H");
    EXPECT_EQ(currentFont, normalFont());
    EXPECT_GT(count(40, 66, 70, 76, 4), 0);  // the large font's H reaches below the normal font's rows
}

TEST_F(DrawingTest, EngravedTextIsWhiteWithABlackCopyOnePixelRight)
{
    drawEngravedText(20, 20, "I");
    // Every white pixel has a black pixel right of it; the black copy's own right neighbours
    // are not white.
    int white = 0;
    for (int y = 20; y < 35; ++y)
        for (int x = 18; x < 32; ++x)
            if (pixel(x, y) == 15) {
                ++white;
                EXPECT_EQ(pixel(x + 1, y), 0) << x << "," << y;
            }
    EXPECT_GT(white, 0);
}

TEST_F(DrawingTest, LabelBoxFitsTheTextWhenNoWidthIsGiven)
{
    gfx::setcolor(0);
    const int width = textWidth("GRID") + 8;
    drawLabelBox(300, 200, 0, "GRID");
    EXPECT_EQ(pixel(300 + width - 2, 200 + 5), 0);   // the frame's right outline
    EXPECT_EQ(pixel(300 + width, 200 + 5), 0);       // its shadow
    EXPECT_EQ(pixel(300 + width + 1, 200 + 5), background);
    EXPECT_GT(count(302, 201, 300 + width - 3, 200 + lineHeight() - 3, 0), 10);  // the text
}

} // namespace
} // namespace toolkit::testing
