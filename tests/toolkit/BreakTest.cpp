// Ctrl-Break and Ctrl-C: noted at interrupt time, acted on once at the next poll.
#include "InputFixture.h"

#include "toolkit/BreakHandling.h"

#include "platform/pc/MouseDriver.h"
#include "platform/pc/ScanCodes.h"

#include <cstdlib>
#include <string>

namespace toolkit::test {
namespace {

using pc::HostEvent;
namespace scan = pc::scan;

// Counts only calls made with both pointers null, so the expected count of one also shows what
// pollBreak passes.
int actionRuns = 0;
uint16_t countingAction(void* panel, void* hitArea)
{
    if (panel == nullptr && hitArea == nullptr) ++actionRuns;
    return 0;
}

struct BreakCase {
    const char* what;
    std::vector<HostEvent> events;
};

std::vector<BreakCase> breakCases()
{
    // Three ways to raise a break: Ctrl held with Break or with C, each pressed and released in
    // full, and the host's own request.
    return {
        {"Ctrl-Break", {HostEvent::key(scan::ctrl), HostEvent::key(scan::breakKey),
                        HostEvent::key(scan::breakKey | scan::released),
                        HostEvent::key(scan::ctrl | scan::released)}},
        {"Ctrl-C", {HostEvent::key(scan::ctrl), HostEvent::key(scan::c),
                    HostEvent::key(scan::c | scan::released),
                    HostEvent::key(scan::ctrl | scan::released)}},
        {"break from the host", {HostEvent::breakRequest()}},
    };
}

TEST_F(InputTest, ABreakRunsTheBreakActionOnceAtTheNextPoll)
{
    for (const auto& c : breakCases()) {
        // Each case starts fresh. breakSeen is never cleared, so the TearDown and SetUp at the end
        // of the loop give the next case a clean state.
        start();
        actionRuns = 0;
        inputState.breakAction = countingAction;
        pollBreak();
        EXPECT_EQ(actionRuns, 0) << c.what << ": nothing before a break";

        deliver(c.events);
        EXPECT_EQ(inputState.breakSeen, 1) << c.what;
        EXPECT_EQ(actionRuns, 0) << c.what << ": the interrupt only notes the break";
        pollBreak();
        EXPECT_EQ(actionRuns, 1) << c.what;
        // pollBreak clears the action after running it, which is why a second break runs nothing.
        EXPECT_EQ(inputState.breakAction, nullptr) << c.what;

        // A second break does nothing more.
        deliver(c.events);
        pollBreak();
        EXPECT_EQ(actionRuns, 1) << c.what;
        EXPECT_EQ(inputState.breakSeen, 1) << c.what << ": never cleared";
        TearDown();
        SetUp();
    }
}

TEST_F(InputTest, TheMouseKeepsWorkingAfterABreak)
{
    start();
    deliver({HostEvent::move(100, 80)});
    // The break comes after the move, so the driver must still hold the pointer's place, and later
    // moves and buttons must still arrive.
    deliver({HostEvent::breakRequest()});
    EXPECT_EQ(inputState.mousePresent, 1);
    EXPECT_EQ(pc::mouseDriver().x(), 100) << "the driver is put back where the pointer is";
    EXPECT_EQ(pc::mouseDriver().y(), 80);
    deliver({HostEvent::move(150, 90), HostEvent::mouseButtons(1)});
    EXPECT_EQ(inputState.x, 150);
    EXPECT_EQ(inputState.y, 90);
    EXPECT_EQ(inputState.buttons, 1);
}

TEST_F(InputTest, TheEditorsBreakActionEndsWithBye)
{
    start();
    inputState.breakAction = endWithBye;
    // Runs in a child, since the action ends the process; the child ends with status 1.
    EXPECT_EXIT(
        {
            deliver({HostEvent::breakRequest()});
            pollBreak();
        },
        ::testing::ExitedWithCode(1), "");
    // The same routine, called here, keeps its message for the exit routine.
    EXPECT_EXIT(
        {
            std::atexit([] { std::_Exit(std::string(fatalMessage) == "BYE..." ? 7 : 8); });
            endWithBye(nullptr, nullptr);
        },
        ::testing::ExitedWithCode(7), "");
}

} // namespace
} // namespace toolkit::test
