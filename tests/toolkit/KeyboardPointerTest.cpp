// The keyboard driving the pointer: cursor keys, Tab and the keys that act as buttons.
#include "InputFixture.h"

#include "platform/pc/MouseDriver.h"
#include "platform/pc/ScanCodes.h"

namespace toolkit::test {
namespace {

namespace scan = pc::scan;

// Tests how cursor keys, Tab, and Home, End, Enter, Page Up and Page Down move the pointer and
// stand in for mouse buttons without reaching the BIOS. Each case sets position or state directly,
// strokes a key through the fixture and reads inputState or readPointer back. From the start
// position 319,174 a cursor key steps 12 across or 8 down, 2 or 1 with Shift, and Tab steps 48,
// each step clamped to the pointer limits, the whole 640 x 350 screen unless narrowed.
struct StepCase {
    const char* what;
    int16_t x, y;
    bool shift;
    uint8_t key;
    int16_t expectX, expectY;
};

TEST_F(InputTest, CursorKeysStepThePointerFinelyWithShiftAndStopAtTheLimits)
{
    // Limits clamp the step rather than refuse it: 635 plus 12 stops at 639, 5 minus 12 at 0, and
    // 600 plus 48 at 639.
    const StepCase cases[] = {
        {"right", 319, 174, false, scan::right, 331, 174},
        {"left", 319, 174, false, scan::left, 307, 174},
        {"up", 319, 174, false, scan::up, 319, 166},
        {"down", 319, 174, false, scan::down, 319, 182},
        {"shift right", 319, 174, true, scan::right, 321, 174},
        {"shift left", 319, 174, true, scan::left, 317, 174},
        {"shift up", 319, 174, true, scan::up, 319, 173},
        {"shift down", 319, 174, true, scan::down, 319, 175},
        {"tab", 319, 174, false, scan::tab, 367, 174},
        {"shift tab", 319, 174, true, scan::tab, 271, 174},
        {"right clamped", 635, 10, false, scan::right, 639, 10},
        {"right at limit", 639, 10, false, scan::right, 639, 10},
        {"left clamped", 5, 10, false, scan::left, 0, 10},
        {"up clamped", 10, 3, false, scan::up, 10, 0},
        {"down at limit", 10, 349, false, scan::down, 10, 349},
        {"down clamped", 10, 345, false, scan::down, 10, 349},
        {"tab clamped", 600, 10, false, scan::tab, 639, 10},
        {"shift tab clamped", 30, 10, true, scan::tab, 0, 10},
    };
    start();
    // The cases share one started input; each sets x and y itself, so none depends on the one
    // before.
    for (const auto& c : cases) {
        inputState.x = c.x;
        inputState.y = c.y;
        // Shift goes down in its own poll before the stroke and up after it, so the stroke sees it
        // held.
        if (c.shift) keys({scan::leftShift});
        stroke(c.key);
        if (c.shift) keys({uint8_t(scan::leftShift | scan::released)});
        EXPECT_EQ(inputState.x, c.expectX) << c.what;
        EXPECT_EQ(inputState.y, c.expectY) << c.what;
        EXPECT_TRUE(biosBuffer().empty()) << c.what << ": the key went to the BIOS as well";
    }
}

TEST_F(InputTest, CursorKeysKeepToLimitsSetByADialog)
{
    start();
    // From 195,55 a right step of 12 clamps to 200 and an up step of 8 to 50, both edges included.
    setPointerLimits({100, 50, 200, 150});
    setPointerPosition(195, 55);
    stroke(scan::right);
    stroke(scan::up);
    EXPECT_EQ(inputState.x, 200);
    EXPECT_EQ(inputState.y, 50);
    // The mouse driver is told where the keys put the pointer.
    EXPECT_EQ(pc::mouseDriver().x(), 200);
    EXPECT_EQ(pc::mouseDriver().y(), 50);
}

TEST_F(InputTest, StepsComeFromTheInputState)
{
    start();
    // With hStep 5 and vStep 3 the start position 319,174 becomes 324,177.
    inputState.hStep = 5;
    inputState.vStep = 3;
    stroke(scan::right);
    stroke(scan::down);
    EXPECT_EQ(inputState.x, 324);
    EXPECT_EQ(inputState.y, 177);
}

TEST_F(InputTest, WithEmulationOffCursorKeysReachTheBiosAndThePointerStays)
{
    start();
    setPointerEmulation(false);
    stroke(scan::up);
    stroke(scan::enter);
    stroke(scan::tab);
    EXPECT_EQ(inputState.x, 319);
    EXPECT_EQ(inputState.y, 174);
    EXPECT_EQ(inputState.buttons, 0);
    // With emulation off each key arrives as its BIOS word: Up 0x4800 with no character, Enter
    // 0x1C0D, Tab 0x0F09.
    EXPECT_EQ(biosBuffer(), (std::vector<uint16_t>{0x4800, 0x1C0D, 0x0F09}));

    setPointerEmulation(true);
    stroke(scan::up);
    EXPECT_EQ(inputState.y, 166);
}

// One key event with the buttons and lastEvent expected right after it; buttons bit 1 is left and
// 2 right, and lastEvent 2, 4, 8 and 16 mark a left press, left release, right press and right
// release.
struct ButtonStep {
    uint8_t scanCode;
    uint16_t buttons;
    uint16_t lastEvent;
};

struct ButtonCase {
    const char* what;
    std::vector<ButtonStep> steps;
};

TEST_F(InputTest, HomeEndEnterPageUpAndPageDownActAsButtons)
{
    // A latching key, End or Page Down, presses without an event and stays pressed across its own
    // release; only the release of its partner key ends the latch, with the release event.
    const ButtonCase cases[] = {
        {"holding Enter gives one press and one release",
         {{0x1C, 1, 2}, {0x1C, 1, 2}, {0x1C, 1, 2}, {0x9C, 0, 4}}},
        {"Home is the left button", {{0x47, 1, 2}, {0xC7, 0, 4}}},
        {"End latches the left button until Home is released",
         {{0x4F, 1, 0}, {0xCF, 1, 0}, {0x47, 1, 0}, {0xC7, 0, 4}}},
        {"End latches the left button until Enter is released",
         {{0x4F, 1, 0}, {0xCF, 1, 0}, {0x1C, 1, 0}, {0x9C, 0, 4}}},
        {"Page Up is the right button", {{0x49, 2, 8}, {0x49, 2, 8}, {0xC9, 0, 16}}},
        {"Page Down latches the right button until Page Up is released",
         {{0x51, 2, 0}, {0xD1, 2, 0}, {0x49, 2, 0}, {0xC9, 0, 16}}},
        {"both buttons", {{0x47, 1, 2}, {0x49, 3, 8}, {0xC7, 2, 4}, {0xC9, 0, 16}}},
    };
    start();
    for (const auto& c : cases) {
        // Buttons and lastEvent are cleared per case so a latch left by one case cannot leak into
        // the next.
        inputState.buttons = 0;
        inputState.lastEvent = 0;
        int step = 0;
        for (const auto& s : c.steps) {
            keys({s.scanCode});
            int16_t x, y;
            EXPECT_EQ(readPointer(x, y), s.buttons) << c.what << ", step " << step;
            EXPECT_EQ(inputState.lastEvent, s.lastEvent) << c.what << ", step " << step;
            ++step;
        }
        EXPECT_TRUE(biosBuffer().empty()) << c.what;
    }
}

TEST_F(InputTest, CursorKeysDoNotMoveAPointerHeldStillForDrawing)
{
    start();
    showCursor();
    // The protected rectangle locks the pointer, so a cursor key leaves x at 319; once
    // unprotected, the same key steps it to 331.
    const uint8_t shown = protectRect({0, 0, 10, 10});  // far from the pointer: it is held still
    stroke(scan::right);
    EXPECT_EQ(inputState.x, 319);
    unprotectRect(shown);
    stroke(scan::right);
    EXPECT_EQ(inputState.x, 331);
}

TEST_F(InputTest, CursorKeysMoveTheDrawnPointer)
{
    start();
    showCursor();
    // The drawn pointer lights the pixel one right of and one below its position, so a Down step
    // of 8 moves that pixel from row 175 to row 183.
    ASSERT_EQ(pixel(320, 175), 15);
    stroke(scan::down);
    EXPECT_EQ(pixel(320, 183), 15);
    EXPECT_EQ(pixel(320, 175), 0) << "the screen under the old pointer is back";
}

} // namespace
} // namespace toolkit::test
