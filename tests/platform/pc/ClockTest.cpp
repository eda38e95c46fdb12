// The emulated clock: counted under a script, so that what is timed by it happens at the same
// poll in every run; measured live, so that what is timed by counting polls keeps its pace when
// idle polls sleep.
#include "MachineFixture.h"

#include "platform/pc/Clock.h"
#include "platform/pc/HeadlessHost.h"

#include <chrono>

namespace pc {
namespace {

using test::MachineTest;

TEST_F(MachineTest, UnderAScriptTheClockCountsPolls)
{
    host->isScripted = true;
    EXPECT_EQ(pollClock(), 0u);
    for (int i = 0; i < 1234; ++i) pollInput();
    EXPECT_EQ(pollClock(), 1234u);
    EXPECT_EQ(milliseconds(), 1234u);
    EXPECT_DOUBLE_EQ(timeOfDay(), 1.23) << "the day starts at midnight; hundredths, cut";
    delay(20);
    EXPECT_EQ(milliseconds(), 1254u) << "a delay is time on the clock";
    EXPECT_EQ(pollClock(), 1234u) << "but no polls";
}

// Live, the clock is the host's: after a quiet spell an idle poll sleeps up to a frame, and the
// poll clock goes on at one a millisecond, not one a poll.
TEST_F(MachineTest, LiveThePollClockKeepsItsPaceWhileIdlePollsSleep)
{
    machine().setHost(std::make_unique<HeadlessHost>());
    host = nullptr;
    const auto start = std::chrono::steady_clock::now();
    const uint64_t clockStart = pollClock();
    for (unsigned i = 0; i < EventPump::quietAfterPolls; ++i) pollInput();
    const uint64_t afterActive = pollClock();
    const int quietPolls = 30;
    for (int i = 0; i < quietPolls; ++i) pollInput();
    const uint64_t advance = pollClock() - afterActive;
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(advance, uint64_t(quietPolls * (EventPump::quietWaitMs - 2)))
        << "each quiet poll sleeps about a frame, and the clock counts that time";
    EXPECT_NEAR(double(pollClock() - clockStart), double(elapsed), 3.0);
    const double day = timeOfDay();
    EXPECT_GE(day, 0.0);
    EXPECT_LT(day, secondsPerDay);
}

} // namespace
} // namespace pc
