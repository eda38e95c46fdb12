/*
 * Tests the mouse driver through int33 register calls and through host events that the fixture
 * delivers, with a plain callback appending each report the driver makes to a global list. SetUp
 * resets the driver with function 0, which must answer 0xFFFF in ax. It then sets the horizontal
 * range to 0..639 with function 7 and the vertical range to 0..349 with function 8. Every test
 * therefore works on a 640 by 350 area and compares the recorded reports, or the registers, with
 * what it expects.
 */
#include "MachineFixture.h"

#include "platform/pc/MouseDriver.h"

namespace pc {
namespace {

using test::MachineTest;

struct Report {
    uint16_t events, buttons;
    int16_t x, y;
    bool operator==(const Report&) const = default;
};
// Global because record is handed over as a bare function with no context to carry a list.
std::vector<Report> reports;
void record(uint16_t events, uint16_t buttons, int16_t x, int16_t y)
{
    reports.push_back({events, buttons, x, y});
}

class MouseTest : public MachineTest {
protected:
    void SetUp() override
    {
        MachineTest::SetUp();
        // Cleared before the reset, so reports left by an earlier test cannot leak into this one.
        reports.clear();
        Registers r;
        r.ax = 0;
        int33(r);
        // ASSERT stops the setup here if no driver answers the reset, instead of going on to set
        // ranges on nothing.
        ASSERT_EQ(r.ax, 0xFFFF);
        r = {};
        r.ax = 7, r.cx = 0, r.dx = 639;
        int33(r);
        r = {};
        r.ax = 8, r.cx = 0, r.dx = 349;
        int33(r);
    }
};

TEST_F(MouseTest, EventRoutineGetsTheBitsOfEachEvent)
{
    mouseDriver().setEventRoutine(0x1F, record);
    deliver({HostEvent::move(100, 50)});
    deliver({HostEvent::mouseButtons(1)});
    deliver({HostEvent::mouseButtons(3)});
    deliver({HostEvent::mouseButtons(2)});
    deliver({HostEvent::mouseButtons(0)});
    deliver({HostEvent::move(100, 50)});  // no change of position: nothing to report
    // Going from buttons 1 to 3 reports rightPressed with both bits held. Going from 3 to 2
    // reports leftReleased. The second move to the same spot adds nothing, which leaves five
    // reports.
    const std::vector<Report> expected = {
        {mouseevent::moved, 0, 100, 50},        {mouseevent::leftPressed, 1, 100, 50},
        {mouseevent::rightPressed, 3, 100, 50}, {mouseevent::leftReleased, 2, 100, 50},
        {mouseevent::rightReleased, 0, 100, 50},
    };
    EXPECT_EQ(reports, expected);
}

TEST_F(MouseTest, TheEventMaskFiltersReports)
{
    mouseDriver().setEventRoutine(mouseevent::leftPressed | mouseevent::rightReleased, record);
    // The move is masked out. The change from 0 to 3 reports only its leftPressed bit, and the
    // change from 3 to 0 reports only rightReleased, each with the full button state.
    deliver({HostEvent::move(10, 10), HostEvent::mouseButtons(3), HostEvent::mouseButtons(0)});
    const std::vector<Report> expected = {{mouseevent::leftPressed, 3, 10, 10},
                                          {mouseevent::rightReleased, 0, 10, 10}};
    EXPECT_EQ(reports, expected);
}

TEST_F(MouseTest, PositionsAreClampedToTheRangesAndStatusReportsThem)
{
    mouseDriver().setEventRoutine(0x1F, record);
    deliver({HostEvent::move(700, 400)});
    ASSERT_EQ(reports.size(), 1u);
    // 700,400 is clamped to the range maxima 639,349, and events is 1, the moved bit.
    EXPECT_EQ(reports[0], (Report{1, 0, 639, 349}));
    Registers r;
    r.ax = 3;
    int33(r);
    EXPECT_EQ(r.cx, 639);
    EXPECT_EQ(r.dx, 349);
    r = {};
    // Narrowing the horizontal range to 100..200 while x sits at 639 must move x down to 200.
    r.ax = 7, r.cx = 100, r.dx = 200;
    int33(r);
    r = {};
    r.ax = 3;
    int33(r);
    EXPECT_EQ(r.cx, 200) << "a new range pulls the pointer into it";
}

TEST_F(MouseTest, SettingThePositionReportsNoEventAndTheHostPointerFollows)
{
    mouseDriver().setEventRoutine(0x1F, record);
    Registers r;
    // Function 4 places the pointer at 319,174. No event routine call follows, and the host is
    // warped there exactly once.
    r.ax = 4, r.cx = 319, r.dx = 174;
    int33(r);
    EXPECT_TRUE(reports.empty());
    ASSERT_EQ(host->warps.size(), 1u);
    EXPECT_EQ(host->warps[0], std::make_pair(319, 174));
}

TEST_F(MouseTest, ResetRemovesTheEventRoutineAndAMissingDriverFails)
{
    mouseDriver().setEventRoutine(0x1F, record);
    Registers r;
    r.ax = 0;
    // Resetting with function 0 drops the event routine, so the events delivered next report
    // nothing.
    int33(r);
    deliver({HostEvent::move(1, 1), HostEvent::mouseButtons(1)});
    EXPECT_TRUE(reports.empty());
    mouseDriver().setInstalled(false);
    r = {};
    // With the driver uninstalled, the same reset call leaves 0 in ax instead of 0xFFFF.
    int33(r);
    EXPECT_EQ(r.ax, 0);
}

} // namespace
} // namespace pc
