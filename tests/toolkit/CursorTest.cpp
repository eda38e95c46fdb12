// The cursor discipline: showing, hiding, protecting rectangles, moving and reshaping the pointer.
#include "InputFixture.h"

#include "toolkit/CursorGuards.h"

#include "platform/pc/MouseDriver.h"

namespace toolkit::test {
namespace {

// Every cursor test starts with input started and the whole 640 by 350 screen in colour 1, so the
// pointer's black 0 and its colour 15 stand apart from the background.
class CursorTest : public InputTest {
protected:
    void SetUp() override
    {
        InputTest::SetUp();
        start();
        // A background of colour 1 under the pointer's home, so black shows.
        for (int y = 0; y < 350; ++y)
            for (int x = 0; x < 640; ++x) pc::machine().video().setPixel(x, y, 1);
    }
};

TEST_F(CursorTest, ShowDrawsTheArrowAndHidePutsTheScreenBack)
{
    // Showing or hiding twice checks that each call acts only on a change, and that hiding puts
    // back exactly the pixels the arrow covered.
    setPointerPosition(101, 100);
    showCursor();
    EXPECT_EQ(inputState.cursorShown, 1);
    EXPECT_EQ(pixel(101, 100), 0) << "screen mask 0: black";
    EXPECT_EQ(pixel(102, 101), 15) << "cursor mask 1: the pointer colour";
    EXPECT_EQ(pixel(103, 100), 1) << "outside the arrow the screen shows";
    showCursor();  // shown already: nothing more
    hideCursor();
    EXPECT_EQ(inputState.cursorShown, 0);
    EXPECT_EQ(pixel(101, 100), 1);
    EXPECT_EQ(pixel(102, 101), 1);
    hideCursor();  // hidden already: the screen stays
    EXPECT_EQ(pixel(101, 100), 1);
}

// A rectangle to protect, and whether it meets the pointer's box.
struct ProtectCase {
    const char* what;
    int x1, y1, x2, y2;
    bool overlaps;
};

TEST_F(CursorTest, ProtectRectHidesThePointerOnlyWhenItsBoxOverlaps)
{
    // The pointer at (101, 100) lies within the box 96..119 by 100..123.
    const ProtectCase cases[] = {
        {"top-left corner of the box", 90, 90, 96, 100, true},
        {"bottom-right corner of the box", 119, 123, 200, 200, true},
        {"the whole screen", 0, 0, 639, 349, true},
        {"just right of the box", 120, 100, 200, 200, false},
        {"just below the box", 0, 124, 639, 349, false},
        {"just left of the box", 0, 0, 95, 349, false},
        {"just above the box", 0, 0, 639, 99, false},
    };
    // For the pointer at (101, 100) the box runs from 5 pixels left of it to 18 right, and 23 down
    // from it, giving 96..119 by 100..123; each case touches or just misses one edge.
    setPointerPosition(101, 100);
    for (const auto& c : cases) {
        showCursor();
        // The result is 1 because the pointer was shown, overlap or not. An overlapping rectangle
        // hides the pointer, while a distant one leaves it drawn and sets cursorLock to hold it
        // still.
        const uint8_t wasShown = protectRect({c.x1, c.y1, c.x2, c.y2});
        EXPECT_EQ(wasShown, 1) << c.what;
        EXPECT_EQ(inputState.cursorShown, c.overlaps ? 0 : 1) << c.what;
        EXPECT_EQ(inputState.cursorLock, c.overlaps ? 0 : 1) << c.what;
        EXPECT_EQ(pixel(102, 101), c.overlaps ? 1 : 15) << c.what;
        // Handing back the result restores the pointer in either case and clears the depth and the
        // lock.
        unprotectRect(wasShown);
        EXPECT_EQ(inputState.protectDepth, 0) << c.what;
        EXPECT_EQ(inputState.cursorShown, 1) << c.what;
        EXPECT_EQ(inputState.cursorLock, 0) << c.what;
        EXPECT_EQ(pixel(102, 101), 15) << c.what;
    }
}

TEST_F(CursorTest, ProtectingWhileThePointerIsHiddenLeavesItHidden)
{
    // A hidden pointer gives 0, and unprotectRect with 0 leaves the pointer hidden and the screen
    // untouched.
    const uint8_t wasShown = protectRect({0, 0, 639, 349});
    EXPECT_EQ(wasShown, 0);
    EXPECT_EQ(inputState.cursorLock, 0);
    unprotectRect(wasShown);
    EXPECT_EQ(inputState.cursorShown, 0);
    EXPECT_EQ(pixel(320, 175), 1);
}

TEST_F(CursorTest, OnlyTheOutermostProtectActs)
{
    showCursor();
    const uint8_t outer = protectRect({600, 300, 639, 349});  // far away: held still
    // Only the protect at depth 1 acts. This inner one covers the pointer drawn around (320, 175),
    // yet it leaves the pointer shown, and the outer lock stands.
    const uint8_t inner = protectRect({300, 160, 340, 190});  // over the pointer, but nested
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(inputState.protectDepth, 2);
    EXPECT_EQ(inputState.cursorShown, 1);
    unprotectRect(inner);
    EXPECT_EQ(inputState.cursorLock, 1) << "still held for the outer caller";
    unprotectRect(outer);
    EXPECT_EQ(inputState.cursorLock, 0);
    EXPECT_EQ(inputState.protectDepth, 0);
    unprotectRect(outer);  // one too many: nothing goes below zero
    EXPECT_EQ(inputState.protectDepth, 0);
}

// The guards pair the calls on every way out of a scope, an early return included.
TEST_F(CursorTest, GuardsGiveThePointerBackOnEveryWayOut)
{
    showCursor();
    // The guard acts on every return. Leaving early skips the HiddenPointer, so a distant
    // rectangle leaves the pointer shown and held, while the full path hides it.
    const auto drawOver = [](const ScreenRect& rect, bool leaveEarly) {
        const ProtectedRect guard(rect);
        if (leaveEarly) return inputState.cursorShown;
        const HiddenPointer hidden;
        return inputState.cursorShown;
    };
    for (bool early : {false, true}) {
        EXPECT_EQ(drawOver({300, 160, 340, 190}, early), 0) << "over the pointer: hidden inside";
        EXPECT_EQ(inputState.cursorShown, 1) << early;
        EXPECT_EQ(drawOver({600, 300, 639, 349}, early), early ? 1 : 0) << "far away: held still";
        EXPECT_EQ(inputState.cursorShown, 1) << early;
        EXPECT_EQ(inputState.protectDepth, 0) << early;
        EXPECT_EQ(inputState.cursorLock, 0) << early;
        EXPECT_EQ(pixel(320, 175), 15) << early << ": the pointer is drawn again";
    }
    // HiddenPointer restores the state it found, so it never shows a pointer that was hidden
    // before it.
    hideCursor();
    {
        const HiddenPointer hidden;
    }
    EXPECT_EQ(inputState.cursorShown, 0) << "a pointer hidden before stays hidden";
}

// A modal loop inside a drawing shows the pointer for the user and hides it again for the rest
// of the drawing; routines that hide it for their own drawing nest inside either.
TEST_F(CursorTest, ShownAndHiddenPointersNest)
{
    struct Case {
        const char* what;
        bool shownBefore;
    };
    // Each level saves and restores the state it found, so what remains after the outer scope
    // depends only on whether the pointer was shown before.
    for (const Case& c : {Case{"shown before", true}, Case{"hidden before", false}}) {
        if (c.shownBefore) showCursor();
        else hideCursor();
        {
            const HiddenPointer drawing;
            EXPECT_EQ(inputState.cursorShown, 0) << c.what;
            {
                const ShownPointer loop;
                EXPECT_EQ(inputState.cursorShown, 1) << c.what;
                {
                    const HiddenPointer step;
                    EXPECT_EQ(inputState.cursorShown, 0) << c.what;
                }
                EXPECT_EQ(inputState.cursorShown, 1) << c.what << ": shown again for the loop";
            }
            EXPECT_EQ(inputState.cursorShown, 0) << c.what << ": hidden again for the drawing";
        }
        EXPECT_EQ(inputState.cursorShown, c.shownBefore ? 1 : 0) << c.what << ": as it was";
        EXPECT_EQ(pixel(320, 175), c.shownBefore ? 15 : 1) << c.what << ": the pointer drawn, or the screen under it";
    }
}

// Ends are inclusive: 10..10 is 1 wide and 20..29 is 10 tall. Reversed ends, 5..4, give width 0
// and an empty rectangle.
TEST(ScreenRect, InclusiveEnds)
{
    const ScreenRect r{10, 20, 10, 29};
    EXPECT_EQ(r.width(), 1);
    EXPECT_EQ(r.height(), 10);
    EXPECT_TRUE(r.contains(10, 29));
    EXPECT_FALSE(r.contains(11, 29));
    EXPECT_TRUE(r.intersects({10, 29, 50, 50})) << "touching the last pixel";
    EXPECT_FALSE(r.intersects({11, 20, 50, 50}));
    EXPECT_EQ(r.intersection({0, 25, 100, 100}), (ScreenRect{10, 25, 10, 29}));
    EXPECT_TRUE((ScreenRect{5, 5, 4, 9}).empty());
    EXPECT_EQ((ScreenRect{5, 5, 4, 9}).width(), 0);
    // moved shifts both corners alike: x by -10 to 0, and y by 1 to 21 and 30.
    EXPECT_EQ(r.moved(-10, 1), (ScreenRect{0, 21, 0, 30}));
}

TEST_F(CursorTest, MovingThePointerInsideAProtectedDrawingKeepsItHeld)
{
    // Moving the pointer while it is held redraws it at its new place, one pixel in at (51, 61),
    // without giving up the lock.
    showCursor();
    const uint8_t wasShown = protectRect({600, 300, 639, 349});
    setPointerPosition(50, 60);
    EXPECT_EQ(inputState.cursorLock, 1);
    EXPECT_EQ(pixel(51, 61), 15);
    unprotectRect(wasShown);
    EXPECT_EQ(inputState.cursorLock, 0);
}

TEST_F(CursorTest, ProtectGivesItsLockBackEvenIfThePointerWasHiddenMeanwhile)
{
    // The hideCursor call in between does not stop unprotectRect. It shows the pointer again
    // because wasShown was 1, and it drops the lock so mouse moves reach inputState again.
    showCursor();
    const uint8_t wasShown = protectRect({600, 300, 639, 349});
    hideCursor();
    unprotectRect(wasShown);
    EXPECT_EQ(inputState.cursorLock, 0);
    EXPECT_EQ(inputState.cursorShown, 1);
    pc::HostEvent move = pc::HostEvent::move(40, 30);
    deliver({move});
    EXPECT_EQ(inputState.x, 40) << "the mouse moves the pointer again";
}

TEST_F(CursorTest, SetPointerPositionMovesTheDrawnPointerAndTheDriver)
{
    // setPointerPosition changes three things at once: the position in inputState, the drawn
    // pointer (whose old place at (320, 175) goes back to colour 1) and the mouse driver.
    showCursor();
    setPointerPosition(400, 300);
    EXPECT_EQ(inputState.x, 400);
    EXPECT_EQ(inputState.y, 300);
    EXPECT_EQ(pixel(401, 301), 15);
    EXPECT_EQ(pixel(320, 175), 1);
    EXPECT_EQ(pc::mouseDriver().x(), 400);
    EXPECT_EQ(pc::mouseDriver().y(), 300);
    EXPECT_EQ(inputState.cursorLock, 0);
}

TEST_F(CursorTest, ShapeAndColourChangesRedrawAShownPointer)
{
    // A shown pointer is redrawn at once on each shape or colour change, and setCursorColour also
    // stores the colour in inputState.
    showCursor();
    EXPECT_EQ(pixel(333, 175), 1) << "the arrow leaves this pixel alone";
    EXPECT_EQ(pixel(319, 182), 0) << "the arrow's black edge";
    setCursorShape(hourglassShape);
    EXPECT_EQ(pixel(333, 175), 15) << "the hourglass's top bar";
    EXPECT_EQ(pixel(333, 174), 0) << "the hourglass's black top row";
    EXPECT_EQ(pixel(319, 182), 1) << "the hourglass leaves its left side open";
    setCursorColour(4);
    EXPECT_EQ(pixel(333, 175), 4);
    EXPECT_EQ(inputState.cursorColour, 4);
    setCursorShape(arrowShape);
    EXPECT_EQ(pixel(333, 175), 1);
    EXPECT_EQ(pixel(320, 175), 4);

    // A hidden pointer takes the new look when it is next shown.
    hideCursor();
    setCursorColour(2);
    EXPECT_EQ(pixel(320, 175), 1);
    showCursor();
    EXPECT_EQ(pixel(320, 175), 2);
}

} // namespace
} // namespace toolkit::test
