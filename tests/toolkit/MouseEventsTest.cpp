// The mouse driver's reports reaching the input state, and the start-up that finds the mouse.
#include "InputFixture.h"

#include "toolkit/KeyboardInterrupt.h"

#include "platform/pc/MouseDriver.h"
#include "platform/pc/ScanCodes.h"
#include "platform/pc/Vectors.h"

#include <cstring>

namespace toolkit::test {
namespace {

using pc::HostEvent;

// Tests how mouse reports queued through the host reach inputState, how pointer limits and the
// cursor lock shape them, how startInput finds the mouse or honours the /NOMOUSE switch, and how
// stopInput undoes its set-up. Moves and button changes are queued with deliver and arrive at one
// input poll, after which position, buttons, prevButtons and lastEvent are read back. lastEvent is
// a set of bits: 1 a move, 2 and 4 a left press and release, 8 and 16 a right press and release.
TEST_F(InputTest, MouseReportsUpdatePositionButtonsAndEvents)
{
    start();
    ASSERT_EQ(inputState.mousePresent, 1);
    deliver({HostEvent::move(100, 50)});
    EXPECT_EQ(inputState.x, 100);
    EXPECT_EQ(inputState.y, 50);
    EXPECT_EQ(inputState.lastEvent, 1);
    EXPECT_EQ(inputState.buttons, 0);

    struct Report {
        uint16_t driverButtons, buttons, prevButtons, lastEvent;
    };
    // Each row is the driver's buttons, the expected buttons, the buttons before and the event
    // bits; pressing both at once gives 2 | 8 = 10 and releasing both gives 4 | 16 = 20.
    const Report reports[] = {
        {1, 1, 0, 2}, {3, 3, 1, 8}, {2, 2, 3, 4}, {0, 0, 2, 16}, {3, 3, 0, 10}, {0, 0, 3, 20},
    };
    for (const auto& r : reports) {
        deliver({HostEvent::mouseButtons(r.driverButtons)});
        int16_t x, y;
        EXPECT_EQ(readPointer(x, y), r.buttons) << "driver buttons " << r.driverButtons;
        EXPECT_EQ(inputState.prevButtons, r.prevButtons) << "driver buttons " << r.driverButtons;
        EXPECT_EQ(inputState.lastEvent, r.lastEvent) << "driver buttons " << r.driverButtons;
        EXPECT_EQ(x, 100);
        EXPECT_EQ(y, 50);
    }

    // A move leaves the buttons and their history alone.
    deliver({HostEvent::mouseButtons(1), HostEvent::move(120, 60)});
    EXPECT_EQ(inputState.buttons, 1);
    EXPECT_EQ(inputState.prevButtons, 0);
    // Both reports arrive in one poll: the move's event 1 replaces the press event 2, while
    // buttons and prevButtons keep the press.
    EXPECT_EQ(inputState.lastEvent, 1);
}

TEST_F(InputTest, TheMouseKeepsToThePointerLimits)
{
    start();
    deliver({HostEvent::move(1000, 1000)});
    // Without set limits the pointer is held to the screen, 0 to 639 across and 0 to 349 down.
    EXPECT_EQ(inputState.x, 639);
    EXPECT_EQ(inputState.y, 349);

    setPointerLimits({100, 50, 300, 200});
    // The driver's x was beyond 300, so the new limits pull it back to the right edge.
    EXPECT_EQ(pc::mouseDriver().x(), 300) << "the driver's pointer is confined as well";
    deliver({HostEvent::move(0, 0)});
    EXPECT_EQ(inputState.x, 100);
    EXPECT_EQ(inputState.y, 50);
    deliver({HostEvent::move(500, 500)});
    EXPECT_EQ(inputState.x, 300);
    EXPECT_EQ(inputState.y, 200);
}

TEST_F(InputTest, AMoveWhileThePointerIsLockedIsMadeWhenTheLockIsGivenBack)
{
    start();
    showCursor();
    const uint8_t shown = protectRect({600, 0, 639, 20});
    // Protecting a rectangle away from the shown pointer takes the cursor lock without hiding the
    // pointer.
    ASSERT_EQ(inputState.cursorLock, 1);
    deliver({HostEvent::move(150, 90)});
    deliver({HostEvent::move(200, 100)});
    EXPECT_EQ(inputState.x, 319);
    EXPECT_EQ(inputState.y, 174);
    EXPECT_EQ(pixel(320, 175), 15) << "the drawn pointer stays put";
    unprotectRect(shown);
    EXPECT_EQ(inputState.cursorLock, 0);
    EXPECT_EQ(inputState.x, 200) << "caught up with the mouse without a further move";
    EXPECT_EQ(inputState.y, 100);
    EXPECT_EQ(pixel(201, 101), 15);
    EXPECT_EQ(pixel(320, 175), 0);
    EXPECT_EQ(pixel(151, 91), 0) << "the move in between is not drawn";

    // The same for a lock the program takes itself, and a move back to where the pointer was
    // leaves it there.
    ASSERT_TRUE(takeCursorLock());
    deliver({HostEvent::move(300, 300)});
    deliver({HostEvent::move(200, 100)});
    releaseCursorLock();
    EXPECT_EQ(inputState.x, 200);
    EXPECT_EQ(inputState.y, 100);
    EXPECT_EQ(pixel(201, 101), 15);
    EXPECT_EQ(pixel(301, 301), 0);
}

TEST_F(InputTest, StartInputPutsTheDriverPointerWhereTheToolkitsIs)
{
    start();
    EXPECT_EQ(pc::mouseDriver().x(), 319);
    EXPECT_EQ(pc::mouseDriver().y(), 174);
    EXPECT_EQ(inputState.cursorShape, arrowShape);
    EXPECT_EQ(rasterState.cursorShape, arrowShape);
}

struct SwitchCase {
    const char* what;
    std::vector<std::string> arguments;
    std::vector<std::string> afterwards;
    uint8_t mousePresent;
};

TEST_F(InputTest, TheNoMouseSwitchIsFoundInAnyCaseAnywhereInAnArgument)
{
    const SwitchCase cases[] = {
        {"no arguments", {}, {}, 1},
        {"a board", {"board.pcb"}, {"BOARD.PCB"}, 1},
        {"switch", {"/NOMOUSE"}, {""}, 0},
        {"lower case", {"/nomouse"}, {""}, 0},
        {"mixed case among others", {"a.pcb", "/NoMouse", "b"}, {"A.PCB", "", "B"}, 0},
        {"inside an argument", {"x/nomousey"}, {""}, 0},
        {"not quite", {"/NOMOUS", "NOMOUSE"}, {"/NOMOUS", "NOMOUSE"}, 1},
    };
    for (const auto& c : cases) {
        // Each case needs a fresh machine and fresh globals, so SetUp and TearDown run around it;
        // the closing SetUp leaves a state for the fixture's own TearDown.
        SetUp();
        start(c.arguments);
        EXPECT_EQ(inputState.mousePresent, c.mousePresent) << c.what;
        // Arguments come back upper-cased, and one holding the switch is blanked to an empty
        // string.
        for (std::size_t i = 0; i < c.afterwards.size(); ++i)
            EXPECT_STREQ(argv[i + 1], c.afterwards[i].c_str()) << c.what;
        EXPECT_STREQ(argv[0], "CARVIX") << c.what;
        // Without a mouse the host records the tones {1000, 0}; with one it records none.
        const std::vector<unsigned> beep = c.mousePresent ? std::vector<unsigned>{}
                                                          : std::vector<unsigned>{1000, 0};
        EXPECT_EQ(host->tones, beep) << c.what;
        TearDown();
    }
    SetUp();
}

TEST_F(InputTest, WithoutTheMouseTheKeysStillDriveThePointerAndMouseEventsHaveNoEffect)
{
    start({"/nomouse"});
    deliver({HostEvent::move(10, 10), HostEvent::mouseButtons(1)});
    // Mouse reports are ignored, so x stays at the start 319 and buttons at 0.
    EXPECT_EQ(inputState.x, 319);
    EXPECT_EQ(inputState.buttons, 0);
    stroke(pc::scan::left);
    EXPECT_EQ(inputState.x, 307);
}

TEST_F(InputTest, AMachineWithoutAMouseDriverRunsOnTheKeyboard)
{
    // The driver is marked uninstalled before start, so no mouse is found even without the switch.
    pc::mouseDriver().setInstalled(false);
    start();
    EXPECT_EQ(inputState.mousePresent, 0);
    stroke(pc::scan::down);
    EXPECT_EQ(inputState.y, 182);
}

TEST_F(InputTest, StopInputGivesTheInterruptVectorsBack)
{
    const pc::InterruptRoutine keyboard = pc::getvect(pc::vector::keyboard);
    const pc::InterruptRoutine ctrlBreak = pc::getvect(pc::vector::ctrlBreak);
    const pc::InterruptRoutine ctrlC = pc::getvect(pc::vector::ctrlC);
    start();
    // The vectors were read before start so that stopInput can be checked against them; startInput
    // puts in its own keyboard routine and replaces both break routines.
    EXPECT_EQ(pc::getvect(pc::vector::keyboard), &keyboardInterrupt);
    EXPECT_NE(pc::getvect(pc::vector::ctrlBreak), ctrlBreak);
    EXPECT_NE(pc::getvect(pc::vector::ctrlC), ctrlC);
    stopInput();
    EXPECT_EQ(pc::getvect(pc::vector::keyboard), keyboard);
    EXPECT_EQ(pc::getvect(pc::vector::ctrlBreak), ctrlBreak);
    EXPECT_EQ(pc::getvect(pc::vector::ctrlC), ctrlC);
    // The mouse driver was reset: it reports to nobody any more.
    deliver({HostEvent::move(30, 40)});
    EXPECT_EQ(inputState.x, 319);
}

} // namespace
} // namespace toolkit::test
