/*
 * Checks the event pump behind pollInput: each poll presents the screen, sleeps only when no event
 * came and no script runs, waits longer after a quiet spell, is not re-entered, and turns SIGINT
 * into a break at the next poll.
 */
#include "MachineFixture.h"

#include "platform/pc/BiosKeyboard.h"

#include <csignal>
#include <cstdlib>

namespace pc {
namespace {

using test::MachineTest;

TEST_F(MachineTest, EveryPollPresentsAndIdlesOnlyWhenNothingHappened)
{
    pollInput();
    EXPECT_EQ(host->presents, 1);
    EXPECT_EQ(host->idles, 1);
    deliver({HostEvent::key(0x1E)});
    EXPECT_EQ(host->presents, 2);
    EXPECT_EQ(host->idles, 1) << "no sleep when an event came";
    host->isScripted = true;
    pollInput();
    EXPECT_EQ(host->idles, 1) << "never sleeps under a script";
    bioskey(1);
    // The four polls are the two pollInput calls, the one deliver makes, and this read.
    EXPECT_EQ(machine().pump().polls(), 4u) << "a read of the BIOS buffer is an input poll";
}

TEST_F(MachineTest, IdleWaitsGrowOnlyAfterAQuietSpell)
{
    pollInput();
    EXPECT_EQ(host->lastWaitMs, EventPump::activeWaitMs);
    for (unsigned i = 0; i < EventPump::quietAfterPolls; ++i) pollInput();
    EXPECT_EQ(host->lastWaitMs, EventPump::quietWaitMs);
    for (unsigned i = 0; i < 4 * EventPump::quietAfterPolls; ++i) pollInput();
    EXPECT_GT(host->lastWaitMs, EventPump::quietWaitMs) << "a long quiet spell: longer waits";
    host->queued = {HostEvent::key(0x1E)};
    pollInput();  // input: back to short waits at once
    // The poll that takes the key does not idle, so the wait is read from the poll after it.
    pollInput();
    EXPECT_EQ(host->lastWaitMs, EventPump::activeWaitMs);
}

int nestedPolls = 0;
void pollingKeyboard()
{
    pollInput();  // a routine run by the pump that polls again must not re-enter it
    ++nestedPolls;
}

TEST_F(MachineTest, ThePumpIsNotReenteredFromTheRoutinesItRuns)
{
    nestedPolls = 0;
    setvect(vector::keyboard, pollingKeyboard);
    host->queued = {HostEvent::key(0x1E)};
    pollInput();
    EXPECT_EQ(nestedPolls, 1);
    // The nested pollInput returns without counting a poll or running the routine a second time.
    EXPECT_EQ(machine().pump().polls(), 1u);
}

int breaksSeen = 0;
void onBreak() { ++breaksSeen; }

TEST_F(MachineTest, SigintActsAsCtrlBreakAtTheNextPoll)
{
    breaksSeen = 0;
    installSignalHandlers();
    setvect(vector::ctrlBreak, onBreak);
    setvect(vector::ctrlC, onBreak);
    std::raise(SIGINT);
    EXPECT_EQ(breaksSeen, 0) << "nothing runs inside the signal";
    pollInput();
    // Both vectors hold onBreak, yet only one runs for the signal.
    EXPECT_EQ(breaksSeen, 1);
    // The default handlers are put back so that later tests do not take these signals through the
    // pump.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

} // namespace
} // namespace pc
