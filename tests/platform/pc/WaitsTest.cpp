// Waits poll the input until they are done; a wait entered inside an interrupt routine, where no
// input can ever arrive, ends the program with a message naming it instead of spinning silently.
#include "MachineFixture.h"

#include "platform/pc/BiosKeyboard.h"
#include "platform/pc/Waits.h"

namespace pc {
namespace {

using test::MachineTest;

TEST_F(MachineTest, AWaitPollsUntilItIsDone)
{
    int asked = 0;
    host->queued = {HostEvent::key(0x1E), HostEvent::key(0x9E)};
    waitUntil("a keystroke", [&] {
        ++asked;
        return machine().keyboard().peek().has_value();
    });
    EXPECT_EQ(asked, 1) << "the first poll brought the key";
    EXPECT_EQ(machine().pump().polls(), 1u);
    asked = 0;
    waitUntil("five polls", [&] { return ++asked == 5; });
    EXPECT_EQ(machine().pump().polls(), 6u);
}

TEST(WaitsDeathTest, AWaitInsideAnInterruptRoutineIsAFatalError)
{
    struct Case {
        const char* what;
        InterruptRoutine routine;
        const char* says;
    };
    const Case cases[] = {
        {"the BIOS keystroke wait", [] { bioskey(0); }, "a keystroke"},
        {"a wait of the program's own", [] { waitUntil("the moon", [] { return false; }); }, "the moon"},
    };
    for (const Case& c : cases) {
        EXPECT_EXIT(
            {
                installMachine(std::make_unique<Machine>(Adapter::vga));
                auto h = std::make_unique<::test::QueueHost>();
                h->queued = {HostEvent::key(0x1E)};
                machine().setHost(std::move(h));
                setvect(vector::keyboard, c.routine);
                pollInput();
            },
            ::testing::ExitedWithCode(waitInInterruptStatus), std::string("wait for ") + c.says + ".*interrupt routine")
            << c.what;
    }
}

} // namespace
} // namespace pc
