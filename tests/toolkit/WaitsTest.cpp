// The toolkit's waits on the user poll the input, so a press or a key that arrives while they
// wait ends them; a break ends them too, running the break action, and a wait entered inside an
// interrupt routine is refused.
#include "InputFixture.h"

#include "toolkit/KeyCode.h"
#include "toolkit/Waits.h"

#include "platform/pc/EventPump.h"
#include "platform/pc/Vectors.h"
#include "platform/pc/ScanCodes.h"
#include "platform/pc/Waits.h"

namespace toolkit::test {
namespace {

using pc::HostEvent;

// A host that hands over one batch of events per input poll, from a list given in advance.
class SequenceHost final : public pc::Host {
public:
    std::vector<std::vector<HostEvent>> batches;
    std::size_t polls = 0;

    void pollEvents(std::vector<HostEvent>& out) override
    {
        if (polls < batches.size()) out = batches[polls];
        ++polls;
    }
    bool scripted() const override { return true; }
    void idle(int) override {}
    void present(const pc::VideoMemory&, const pc::Palette&) override {}
};

TEST_F(InputTest, WaitsEndWhenTheirInputArrives)
{
    struct Case {
        const char* what;
        void (*wait)();
        std::vector<std::vector<HostEvent>> batches;
        std::size_t polls;  // the poll after which it must have returned
    };
    const std::vector<HostEvent> none;
    const Case cases[] = {
        {"no button: the release", waitForNoButton,
         {{HostEvent::mouseButtons(3)}, none, {HostEvent::mouseButtons(2)}, none, {HostEvent::mouseButtons(0)}}, 5},
        {"no button: none was down", waitForNoButton, {}, 1},
        {"key or button: a press", waitForKeyOrButton, {none, none, {HostEvent::mouseButtons(2)}}, 3},
        {"key or button: a BIOS key", waitForKeyOrButton,
         {none, {HostEvent::key(0x1E), HostEvent::key(0x9E)}}, 2},
        {"key or button: a hot key", waitForKeyOrButton,
         {none, none, none, {HostEvent::key(pc::scan::esc)}}, 4},
        // A button held for ever (a stuck button, a script that ends with it down) does not hold
        // the program: the break gives the wait up.
        {"no button: a break while held", waitForNoButton,
         {{HostEvent::mouseButtons(1)}, none, {HostEvent::breakRequest()}}, 3},
        {"key or button: a break", waitForKeyOrButton, {none, {HostEvent::breakRequest()}}, 2},
    };
    for (const Case& c : cases) {
        start();
        addHotKey(keyCode(pc::scan::esc), false, nullptr);
        auto h = std::make_unique<SequenceHost>();
        h->batches = c.batches;
        SequenceHost* sequence = h.get();
        pc::machine().setHost(std::move(h));
        host = nullptr;
        c.wait();
        EXPECT_EQ(sequence->polls, c.polls) << c.what;
        TearDown();
        SetUp();
    }
}

TEST_F(InputTest, ABreakRunsTheBreakActionOnceAndEndsTheWait)
{
    static int actions = 0;
    actions = 0;
    start();
    inputState.breakAction = [](void*, void*) -> uint16_t {
        ++actions;
        return 0;
    };
    auto h = std::make_unique<SequenceHost>();
    h->batches = {{HostEvent::mouseButtons(1)}, {HostEvent::breakRequest()}, {}, {}};
    SequenceHost* sequence = h.get();
    pc::machine().setHost(std::move(h));
    host = nullptr;
    waitForNoButton();
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(inputState.buttons, 1) << "the button is still down: the break ended the wait";
    EXPECT_LE(sequence->polls, 3u);
    waitForNoButton();
    EXPECT_EQ(actions, 1) << "the action is cleared before it runs";
}

TEST(WaitsDeathTest, ToolkitWaitsInsideAnInterruptRoutineAreAFatalError)
{
    struct Case {
        const char* what;
        pc::InterruptRoutine routine;
        const char* says;
    };
    const Case cases[] = {
        {"no button", [] { waitForNoButton(); }, "no button down"},
        {"key or button", [] { waitForKeyOrButton(); }, "a key or a button"},
    };
    for (const Case& c : cases) {
        EXPECT_EXIT(
            {
                pc::installMachine(std::make_unique<pc::Machine>(pc::Adapter::vga));
                auto h = std::make_unique<::test::QueueHost>();
                h->queued = {HostEvent::key(0x1E)};
                pc::machine().setHost(std::move(h));
                pc::setvect(pc::vector::keyboard, c.routine);
                pc::pollInput();
            },
            ::testing::ExitedWithCode(pc::waitInInterruptStatus),
            std::string("wait for ") + c.says + ".*interrupt routine")
            << c.what;
    }
}

} // namespace
} // namespace toolkit::test
