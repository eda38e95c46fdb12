// LINE, TRACE, PIN and TEXT driven through the menus of the running editor: the board file saved
// afterwards holds exactly the items drawn, and the screen keeps no trace of the rubber band.
#include "EditorSession.h"

#include <gtest/gtest.h>

using board::ItemList;

namespace editortest {
namespace {

using DrawCommands = EditorSession;

// Inside the first view (50, 30)-(435, 282), away from its frame.
int bandPixels(const test::PaletteImage& shot) { return shot.count(52, 32, 433, 280, 14); }

TEST_F(DrawCommands, LineChainOfTwoVectorsLeavesNoBand)
{
    Script script;
    script.start().choose(Menu::draw, drawItem::line);
    // A, B, C, then the pointer wanders off with the band before the right click ends the chain.
    script.at(4500, 4500).at(5000, 4500).at(5000, 5000).move(screenOf(6000, 6200)).wait();
    script.cancel().shot(path("chain.png")).cancel();
    script.save("CHAIN.PCB");
    const Result result = run(script);
    EXPECT_EQ(result.status, 1) << result.output;

    ItemList board;
    ASSERT_TRUE(readBoardFile("CHAIN.PCB", board)) << fileText("CHAIN.PCB");
    EXPECT_EQ(describeItems(board),
              "L3 c9 vector 4500 4500 5000 4500\n"
              "L3 c9 vector 5000 4500 5000 5000\n");
    const auto shot = shotOf("chain.png");
    EXPECT_GT(shot.count(52, 32, 433, 280, 9), 80);  // both vectors, in layer 3's colour
    EXPECT_EQ(bandPixels(shot), 0);
}

// The view's inside pixels (below the prompt line's shadow) in which two screenshots differ.
int changedInView(const test::PaletteImage& a, const test::PaletteImage& b)
{
    int changed = 0;
    for (int y = 34; y <= 280; ++y)
        for (int x = 52; x <= 433; ++x) {
            const size_t i = size_t(y) * size_t(a.width) + size_t(x);
            changed += a.pixels[i] != b.pixels[i];
        }
    return changed;
}

// A band given up with the right button leaves the view exactly as it was before the band began:
// on an empty view and at the end of the vector just drawn, whether the pointer wandered with the
// band or the right button went down where the band started.
TEST_F(DrawCommands, ACancelledBandLeavesNoPixelBehind)
{
    struct Case {
        const char* name;
        Menu menu;
        int item;
        bool afterASegment;  // the band starts at the end of a vector just drawn
        bool wander;         // the pointer moves away before the right click
    };
    for (const Case c : {Case{"line, wandering", Menu::draw, drawItem::line, false, true},
                         Case{"line, in place", Menu::draw, drawItem::line, false, false},
                         Case{"line after a segment, wandering", Menu::draw, drawItem::line, true, true},
                         Case{"line after a segment, in place", Menu::draw, drawItem::line, true, false},
                         Case{"trace, wandering", Menu::draw, drawItem::trace, false, true},
                         Case{"block, wandering", Menu::edit, editItem::blockDelete, false, true}}) {
        Script script;
        script.start().choose(c.menu, c.item);
        if (c.afterASegment) script.at(4200, 4500);
        script.at(4500, 4500).shot(path("before.png"));
        if (c.wander) script.move(screenOf(5500, 5000)).wait().move(screenOf(6000, 5200)).wait();
        if (c.wander) script.cancel();
        else script.at(4500, 4500, "right");
        // The pointer rests off the view for the picture.
        script.move({600, 400}).wait().shot(path("after.png")).cancel().cancel();
        const Result result = run(script);
        EXPECT_EQ(result.status, 1) << c.name << result.output;
        EXPECT_EQ(changedInView(shotOf("before.png"), shotOf("after.png")), 0) << c.name;
    }
}

TEST_F(DrawCommands, SameSnappedPointTwiceMakesNothingAndTheChainGoesOn)
{
    Script script;
    script.start().choose(Menu::draw, drawItem::line);
    script.at(4500, 4500).at(4500, 4500).at(4500, 5000).cancel().cancel();
    script.save("ONE.PCB");
    run(script);
    ItemList board;
    ASSERT_TRUE(readBoardFile("ONE.PCB", board));
    EXPECT_EQ(describeItems(board), "L3 c9 vector 4500 4500 4500 5000\n");
}

TEST_F(DrawCommands, TraceTakesTheWidthSetUpBeforeIt)
{
    Script script;
    script.start().choose(Menu::setup, setupItem::trace);
    // The trace dialog at a quarter of the screen: 18 steps up from 12, then OK.
    script.clicks({159 + 113, 119 + 19}, 18).click({159 + 97, 119 + 108});
    script.choose(Menu::draw, drawItem::trace).at(4500, 4500).at(5500, 4500).cancel().cancel();
    script.save("TRACE.PCB");
    run(script);
    ItemList board;
    ASSERT_TRUE(readBoardFile("TRACE.PCB", board));
    EXPECT_EQ(describeItems(board), "L3 c9 trace 4500 4500 5500 4500 w30\n");
}

TEST_F(DrawCommands, PinLiesAtThePressEvenWhenReleasedElsewhere)
{
    Script script;
    script.start().choose(Menu::draw, drawItem::pin);
    script.move(screenOf(5000, 5000)).wait().press().wait().move(screenOf(5600, 4400)).wait().release().wait();
    script.shot(path("pin.png")).cancel();
    script.save("PIN.PCB");
    run(script);
    ItemList board;
    ASSERT_TRUE(readBoardFile("PIN.PCB", board));
    EXPECT_EQ(describeItems(board), "L3 c9 pin 5000 5000 60 60 30\n");
    // The disc of diameter 60 is 2 pixels in radius at the start scale: drawn around the press.
    const Point centre = screenOf(5000, 5000);
    EXPECT_GT(shotOf("pin.png").count(centre.x - 3, centre.y - 3, centre.x + 3, centre.y + 3, 9), 4);
}

TEST_F(DrawCommands, TextWithSize60AndAngle90)
{
    Script script;
    script.start().choose(Menu::draw, drawItem::text).at(5000, 5000);
    // The text dialog at (100, 100): size up five times, the angle box once, then the text.
    script.clicks({100 + 113, 100 + 29}, 5).click({100 + 70, 100 + 69});
    script.click({100 + 70, 100 + 130}).type("ab").key("ENTER");
    script.shot(path("text-dialog.png")).click({100 + 97, 100 + 176});
    script.cancel().save("TEXT.PCB");
    run(script);
    ItemList board;
    ASSERT_TRUE(readBoardFile("TEXT.PCB", board));
    EXPECT_EQ(describeItems(board), "L3 c9 text 5000 5000 s60 a1 [AB]\n");
}

// Cancel ends the command and forgets the size; the next TEXT starts from the size kept before.
TEST_F(DrawCommands, TextCancelForgetsTheChangedSize)
{
    Script script;
    script.start().choose(Menu::draw, drawItem::text).at(5000, 5000);
    script.clicks({100 + 113, 100 + 29}, 3).click({100 + 50, 100 + 176});  // Cancel
    script.choose(Menu::draw, drawItem::text).at(4500, 4500);
    script.click({100 + 113, 100 + 29}).click({100 + 97, 100 + 176}).cancel();
    script.save("TEXTS.PCB");
    run(script);
    ItemList board;
    ASSERT_TRUE(readBoardFile("TEXTS.PCB", board));
    EXPECT_EQ(describeItems(board), "L3 c9 text 4500 4500 s20 a0 []\n");
}

}  // namespace
}  // namespace editortest
