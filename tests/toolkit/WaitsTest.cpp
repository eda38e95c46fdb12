// The toolkit's waits on the user poll the input, so a press or a key that arrives while they
// wait ends them.
#include "InputFixture.h"

#include "toolkit/KeyCode.h"
#include "toolkit/Waits.h"

#include "platform/pc/ScanCodes.h"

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

} // namespace
} // namespace toolkit::test
