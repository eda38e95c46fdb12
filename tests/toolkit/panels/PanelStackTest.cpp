// The panel stack's edge cases: screens built by hand, checked against the reference model.
#include "PanelFixture.h"

#include "toolkit/FatalExit.h"

#include <cstdio>
#include <cstdlib>

namespace toolkit::testing {
namespace {

class PanelStackTest : public ::testing::Test {
protected:
    PanelScreen s{Driver::planar};
    PanelModel* model = nullptr;
    std::unique_ptr<PanelModel> owned;

    void SetUp() override
    {
        s.screen.scramble();
        owned = std::make_unique<PanelModel>(s);
        model = owned.get();
    }

    // Pushes a panel and draws it in rows of colours, as a caller opening a panel would.
    Panel* open(int x1, int y1, int x2, int y2, int colour)
    {
        pushImage({x1, y1, x2, y2});
        model->pushed(panelStack);
        draw(0, x1, y1, x2, y2, colour);
        return panelStack;
    }
    void draw(size_t k, int x1, int y1, int x2, int y2, int colour)
    {
        ModelPanel& m = model->stack[k];
        beginPanelDraw(m.real, {x1, y1, x2, y2});
        PanelScreen::fillRows(x1, y1, x2, y2, colour);
        endPanelDraw();
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) m.at(x, y) = uint8_t((colour + y) & 15);
    }
};

// Covering panels that overlap each other on a single row of the lower one's piece: the pieces
// must still be disjoint, or hiding the covered panel writes its background into the higher
// covering panel's saved image.
TEST_F(PanelStackTest, CoveringPanelsMeetingOnOneRowOrColumn)
{
    struct Case {
        const char* name;
        int low[4], high[4];
    };
    const Case cases[] = {
        {"row at the higher panel's bottom", {150, 200, 250, 350}, {120, 150, 200, 200}},
        {"row at the higher panel's top", {150, 50, 250, 150}, {120, 150, 200, 220}},
        {"column at the higher panel's right", {200, 150, 350, 250}, {150, 120, 200, 200}},
        {"column at the higher panel's left", {50, 150, 150, 250}, {150, 120, 220, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Panel* t = open(100, 100, 300, 300, 3);
        open(c.low[0], c.low[1], c.low[2], c.low[3], 5);
        open(c.high[0], c.high[1], c.high[2], c.high[3], 9);
        hidePanel(t);
        model->stack[2].shown = false;
        ASSERT_EQ(model->check(), "");
        showPanelAt(t, 90, 110);
        model->stack[2].shown = true;
        model->stack[2].x1 = 90, model->stack[2].y1 = 110, model->stack[2].x2 = 290, model->stack[2].y2 = 310;
        ASSERT_EQ(model->check(), "");
        draw(2, 90, 110, 290, 310, 7);
        ASSERT_EQ(model->check(), "");
        for (int i = 0; i < 3; ++i) {
            popImage();
            model->stack.erase(model->stack.begin());
            ASSERT_EQ(model->check(), "");
        }
    }
}

} // namespace
} // namespace toolkit::testing

namespace toolkit::testing {
namespace {

// Drawing into a panel half covered by another changes only the uncovered part on the screen;
// the covered part shows once the covering panel closes. Nested pairs on the same panel keep
// what the inner pair drew.
TEST_F(PanelStackTest, DrawingIntoACoveredPanelShowsWhenTheCoverCloses)
{
    Panel* t = open(100, 100, 300, 300, 3);
    open(200, 50, 400, 250, 6);
    draw(1, 120, 120, 280, 280, 11);
    EXPECT_EQ(s.pixel(150, 150), (11 + 150) & 15) << "uncovered part drawn";
    EXPECT_EQ(s.pixel(250, 150), (6 + 150) & 15) << "covered part still shows the cover";
    ASSERT_EQ(model->check(), "");

    beginPanelDraw(t, {110, 110, 290, 290});
    PanelScreen::fillRows(110, 110, 290, 290, 1);
    beginPanelDraw(t, {210, 200, 260, 240});
    PanelScreen::fillRows(210, 200, 260, 240, 8);
    endPanelDraw();
    EXPECT_EQ(s.pixel(220, 210), (8 + 210) & 15) << "the outer pair is still open: the panel shows";
    endPanelDraw();
    for (int y = 110; y <= 290; ++y)
        for (int x = 110; x <= 290; ++x)
            model->stack[1].at(x, y) = uint8_t(((x >= 210 && x <= 260 && y >= 200 && y <= 240 ? 8 : 1) + y) & 15);
    ASSERT_EQ(model->check(), "");

    popImage();
    model->stack.erase(model->stack.begin());
    ASSERT_EQ(model->check(), "");
    EXPECT_EQ(s.pixel(220, 210), (8 + 210) & 15);
}

} // namespace
} // namespace toolkit::testing

namespace toolkit::testing {
namespace {

TEST_F(PanelStackTest, PanelAtIgnoresFrameLinesAndHiddenPanels)
{
    Panel* low = open(100, 100, 300, 300, 3);
    Panel* high = open(200, 200, 400, 400, 6);
    EXPECT_EQ(panelAt(250, 250), high);
    EXPECT_EQ(panelAt(200, 250), low) << "the left frame line of the top panel finds the one below";
    EXPECT_EQ(panelAt(250, 200), low) << "its top frame line likewise";
    EXPECT_EQ(panelAt(300, 250), high) << "the lower panel's frame line inside the top one";
    EXPECT_EQ(panelAt(100, 150), nullptr) << "nothing below the bottom panel's frame line";
    EXPECT_EQ(panelAt(350, 350), high);
    hidePanel(high);
    EXPECT_EQ(panelAt(250, 250), low);
    EXPECT_EQ(panelAt(350, 350), nullptr);
}

// Pushing a rectangle, moving the top panel's rectangle by (2, 2) and popping it moves that
// block of pixels by (2, 2): the way buttons look pressed.
TEST_F(PanelStackTest, PoppingAMovedRectangleMovesItsPixels)
{
    std::vector<int> before;
    for (int y = 50; y <= 80; ++y)
        for (int x = 40; x <= 90; ++x) before.push_back(s.pixel(x, y));
    pushImage({40, 50, 90, 80});
    panelStack->x1 += 2, panelStack->y1 += 2, panelStack->x2 += 2, panelStack->y2 += 2;
    popImage();
    EXPECT_EQ(panelStack, nullptr);
    size_t i = 0;
    for (int y = 50; y <= 80; ++y)
        for (int x = 40; x <= 90; ++x, ++i) ASSERT_EQ(s.pixel(x + 2, y + 2), before[i]) << x << "," << y;
}

TEST_F(PanelStackTest, HidingAndShowingUnderTwoPanelsRestoresTheScreen)
{
    Panel* t = open(100, 100, 300, 300, 3);
    open(150, 50, 350, 200, 5);
    open(250, 150, 450, 350, 9);
    std::vector<int> before;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) before.push_back(s.pixel(x, y));
    hidePanel(t);
    hidePanel(t);  // a second hide does nothing
    model->stack[2].shown = false;
    ASSERT_EQ(model->check(), "");
    EXPECT_EQ(panelAt(120, 250), nullptr);
    showPanelAt(t, 100, 100);
    model->stack[2].shown = true;
    ASSERT_EQ(model->check(), "");
    movePanel(t, 100, 100);  // to the same place: nothing
    size_t i = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x, ++i) ASSERT_EQ(s.pixel(x, y), before[i]) << x << "," << y;
}

// A pinned panel exchanges contents instead of image blocks when hidden and shown.
TEST_F(PanelStackTest, PinnedPanelKeepsItsImageBlock)
{
    Panel* t = open(100, 100, 300, 200, 3);
    open(200, 150, 400, 300, 5);
    t->pinned = 1;
    const ArenaAddress block = t->image;
    hidePanel(t);
    model->stack[1].shown = false;
    ASSERT_EQ(model->check(), "");
    EXPECT_EQ(t->image, block);
    movePanel(t, 20, 30);
    showPanelAt(t, 20, 30);
    auto& m = model->stack[1];
    m.shown = true;
    m.x2 += 20 - m.x1, m.y2 += 30 - m.y1, m.x1 = 20, m.y1 = 30;
    ASSERT_EQ(model->check(), "");
    EXPECT_EQ(t->image, block);
}

using PanelStackDeathTest = ::test::FreshProgramTest;

TEST_F(PanelStackDeathTest, PoppingAnEmptyStackIsFatal)
{
    // The kept message is printed on the way out, as the fatal exit's routine does.
    EXPECT_EXIT(
        {
            std::atexit([] { std::fputs(fatalMessage, stderr); });
            popImage();
        },
        ::testing::ExitedWithCode(1), "^Pop Image Error\\. No image on stack$");
}

} // namespace
} // namespace toolkit::testing

namespace toolkit::testing {
namespace {

// However short memory is, locked and pinned panels keep their images in the arena; the others
// go out from the lowest up.
TEST(PanelMemoryTest, LockedAndPinnedImagesStayInMemory)
{
    PanelScreen s(Driver::planar, 90000);
    pushImage({0, 0, 199, 99});  // 10006 bytes each
    Panel* pinned = panelStack;
    pinned->pinned = 1;
    pushImage({10, 10, 209, 109});
    Panel* lowest = panelStack;
    pushImage({20, 20, 219, 119});
    Panel* locked = panelStack;
    locked->locked = 1;
    pushImage({30, 30, 229, 129});
    Panel* fourth = panelStack;
    for (int i = 0; i < 6; ++i) pushImage({40 + 10 * i, 40, 239 + 10 * i, 139});
    EXPECT_FALSE(pinned->pagedOut);
    EXPECT_FALSE(locked->pagedOut);
    EXPECT_TRUE(lowest->pagedOut) << "the lowest unpinned panel went first";
    EXPECT_TRUE(fourth->pagedOut);
    EXPECT_FALSE(panelStack->pagedOut);
    EXPECT_EQ(lowest->image, nullAddress) << "never both in the arena and in the store";
    locked->locked = 0;
    while (panelStack) popImage();
}

} // namespace
} // namespace toolkit::testing

namespace toolkit::testing {
namespace {

// In debug and sanitizer builds an image whose header claims more rows than its block holds is
// refused before it is copied anywhere.
TEST(PanelImageDeathTest, AnImageLargerThanItsBlockIsRefused)
{
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "checked in debug and sanitizer builds only";
#endif
    EXPECT_EXIT(
        {
            std::atexit([] { std::fputs(fatalMessage, stderr); });
            PanelScreen s(Driver::planar);
            pushImage({10, 10, 100, 60});
            {
                PanelImage image(panelStack);
                image.bytes()[0] = 0xFF;  // 255 rows instead of 51
            }
            popImage();
        },
        ::testing::ExitedWithCode(1), "Saved image larger than its block");
}

} // namespace
} // namespace toolkit::testing
