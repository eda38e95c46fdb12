// Text in the bitmap font.
#include "ScreenFixture.h"

#include <gtest/gtest.h>

using namespace gfx;
using Text = gfxtest::ScreenFixture;

namespace {

// The box of the set pixels: left, top, right, bottom; right < left when none.
struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

Box inkBox(const gfxtest::MemoryDevice& dev)
{
    Box b;
    for (int y = 0; y < dev.height(); ++y)
        for (int x = 0; x < dev.width(); ++x)
            if (dev.getPixel(x, y)) {
                b.left = std::min(b.left, x);
                b.top = std::min(b.top, y);
                b.right = std::max(b.right, x);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

} // namespace

TEST_F(Text, MeasuresAreEightPixelsACharacter)
{
    EXPECT_EQ(textwidth("ABC"), 24);
    EXPECT_EQ(textwidth(""), 0);
    EXPECT_EQ(textheight("ABC"), 8);
}

TEST_F(Text, LeftTopTextStartsAtThePointInTheCurrentColour)
{
    setcolor(11);
    outtextxy(100, 50, "H");
    const Box b = inkBox(*dev);
    EXPECT_GE(b.left, 100);
    EXPECT_LE(b.right, 107);
    EXPECT_GE(b.top, 50);
    EXPECT_LE(b.bottom, 57);
    EXPECT_GT(dev->countNonZero(), 10);
    for (int y = 50; y < 58; ++y)
        for (int x = 100; x < 108; ++x) EXPECT_TRUE(px(x, y) == 0 || px(x, y) == 11);
}

TEST_F(Text, JustificationPlacesTheString)
{
    struct Case {
        int horiz, vert, left, top;  // the string's 16 x 8 box for the point (200, 100)
    };
    const Case cases[] = {
        {leftText, topText, 200, 100},    {centreText, topText, 192, 100},
        {rightText, topText, 184, 100},   {leftText, centreText, 200, 96},
        {leftText, bottomText, 200, 93},  {rightText, bottomText, 184, 93},
    };
    for (const Case& c : cases) {
        dev->clear();
        settextjustify(c.horiz, c.vert);
        outtextxy(200, 100, "MM");
        const Box b = inkBox(*dev);
        EXPECT_GE(b.left, c.left) << c.horiz << "," << c.vert;
        EXPECT_LE(b.right, c.left + 15) << c.horiz << "," << c.vert;
        EXPECT_GE(b.top, c.top) << c.horiz << "," << c.vert;
        EXPECT_LE(b.bottom, c.top + 7) << c.horiz << "," << c.vert;
        EXPECT_LE(b.left, c.left + 2);
    }
    settextjustify(leftText, topText);
    settextjustify(3, 0);
    EXPECT_EQ(graphresult(), errorGeneral);
}

TEST_F(Text, EveryPrintableCharacterButSpaceHasInk)
{
    for (int c = 33; c < 127; ++c) {
        dev->clear();
        const char s[2] = {char(c), 0};
        outtextxy(0, 0, s);
        EXPECT_GT(dev->countNonZero(), 0) << char(c);
    }
    dev->clear();
    outtextxy(0, 0, " ");
    EXPECT_EQ(dev->countNonZero(), 0);
}

TEST_F(Text, TextIsViewportRelativeAndClipped)
{
    setviewport(300, 200, 303, 203, 1);
    outtextxy(0, 0, "WWWW");
    const Box b = inkBox(*dev);
    EXPECT_GE(b.left, 300);
    EXPECT_LE(b.right, 303);
    EXPECT_GE(b.top, 200);
    EXPECT_LE(b.bottom, 203);
}

TEST_F(Text, OuttextAdvancesTheCurrentPosition)
{
    moveto(10, 10);
    outtext("AB");
    EXPECT_EQ(getx(), 26);
    EXPECT_EQ(gety(), 10);
}
